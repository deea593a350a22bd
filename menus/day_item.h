#pragma once
// One day cell of the daily bonus: its caption, its amount, and the taken or not-taken look.

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class DayItem : public engine::Component {
    ENGINE_COMPONENT(DayItem)
public:
    static constexpr const char* kTrigger = "GetCoins";
    static inline const engine::Color kTodayColor{1, 0.286f, 0.286f, 1};

    engine::Handle<engine::Text> day;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> money;
    engine::Handle<engine::Image> hasImage;
    int coins = 0;
    bool hideMoney = false;
    engine::Handle<engine::Animator> showAnimator;
    std::string sound;  // the coin sound's clip
    engine::Handle<engine::AudioSource> getCoinsAudio;

    void SetToHasGet();
    void SetToNoGet() {}
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
