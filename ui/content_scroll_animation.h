#pragma once
// A marquee: the content rectangle moves through the visible area along one axis and wraps round,
// entering again from the side it started from.

#include "engine/core/core.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

class ContentScrollAnimation : public engine::Component {
    ENGINE_COMPONENT(ContentScrollAnimation)
public:
    static constexpr engine::Vector2 centerPivot{0.5f, 0.5f};
    static constexpr float maxDefaultFontSizeRatio = 0.89f;

    engine::Handle<engine::RectTransform> showArea;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> preCheckContent;
    engine::Handle<engine::Text> preCheckContentText;
    engine::Scrollbar::Direction direction = engine::Scrollbar::Direction::LeftToRight;
    float addtionOffset = 0;
    bool ignoreTimeScale = true;
    float moveSpeed = 300;
    engine::Vector2 nowContentPosition;
    bool readyToMove = false;
    bool isHorizontal = true;
    int moveDirectonSign = 1;
    engine::Vector2 showAreaSize;
    engine::Vector2 contentSize;
    engine::Vector2 moveRange;

    void UpdateMoveConfig();
    // The axis position wrapped into the travel range, which is also applied to the content.
    float MoveStep(float axisPositionValue);
    void CheckTextFontSize();

    void Start() override { UpdateMoveConfig(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
