#pragma once
// The lose caption: collapsed until the loss, then it pops open with its first letter and types
// the rest.

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"
#include "engine/tween/tween_handle.h"

class LoseInfo : public engine::Component {
    ENGINE_COMPONENT(LoseInfo)
public:
    static constexpr const char* kCaption = "Your police car crashed!";
    static constexpr const char* kFirstLetter = "Y";
    static constexpr const char* kTypingSound = "keyborad";
    static constexpr float kSoundDelay = 1.2f;
    static constexpr float kGrowDelay = 1;
    static constexpr float kGrowSeconds = 0.05f;
    static constexpr float kTypeDelay = 1.3f;
    static constexpr float kTypeSeconds = 2;

    engine::Handle<engine::TextMesh> txt;

    void Show();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Collapse();

    engine::Tween soundCall_;
};
