#pragma once
// Plays groups of widget tweens one after another: each group after its own delay plus an interval
// per group already started; hides them in reverse order. Groups without an active tween object
// can be skipped with their timing.

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "ui/widget_tween.h"

namespace Lumisk::Widget {

class UITweenList : public engine::Component {
    ENGINE_COMPONENT(UITweenList)
public:
    struct TweenElement {
        float delayTime = 0;
        std::vector<engine::Handle<UITween>> items;

        // Any existing tween of the group on an object active itself and in its hierarchy.
        bool CheckIfActiveItems() const;
        void VisitFields(engine::FieldVisitor& v);
    };
    using TweenEventMethod = std::function<void(const UITween::ItemList&, bool)>;
    using TweenStateMethod = std::function<void(const UITween::ItemList&)>;

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;
    bool ignoreTimeScale = true;
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;
    bool delayToShow = false;
    bool delayToHide = false;
    float delayLeft = -1;

    // The sequence's length in seconds.
    float ShowTweens();
    float HideTweens();
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    // After 'delay' real seconds; replaces any pending show or hide.
    void ShowTweens(float delay);
    void HideTweens(float delay);
    void SetTweensInitShow();
    void SetTweenInitHide();
    void CheckElementHideList();

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float PlaySequence(const std::vector<TweenElement>& elements, float interval, const TweenEventMethod& play);
};

}  // namespace Lumisk::Widget
