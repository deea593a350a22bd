#pragma once
// The help text revealed line by line: one mask per line slides along its local X to uncover it,
// a blinking cursor rides on the line being typed, and a typing sound loops until the end. Only
// the first reveal of a run types; later visits show the text at once.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"

class HelpDescription : public engine::Component {
    ENGINE_COMPONENT(HelpDescription)
public:
    static inline int showTime = 0;  // reveals started in this run

    engine::Handle<engine::Transform> cursor;
    engine::Handle<engine::Sprite2D> cursorSprite;
    float tweenShowTime = 0.5f;
    engine::Color initColor = engine::Color::White();
    engine::Color showColor = engine::Color::White();
    engine::Handle<engine::AudioSource> keyboardSoundEffect;
    std::vector<engine::Handle<engine::Transform>> maskers;
    // Per mask: (start X, end X) in local units.
    std::vector<engine::Vector2> maskerLocalPositionLimit;
    float processPercent = 0;
    float normalLoadingTime = 1;
    bool completeFlag = false;
    float delayDestroyTime = 0;
    bool onlyOneTimeInCover = true;

    // Ends the reveal at once.
    void Skip();
    // The reveal ends on the next frame.
    void OperationComplete();
    // Places the masks and the cursor for progress 0..1.
    void PlaceMasks(float progress);

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Begin();
    void End();
    std::size_t MaskCount();

    bool lengthsReported_ = false;
};
