/*
 * Plays the losing caption as a timed sequence: the object starts flattened, springs to full
 * height, a typing sound plays, then the text is typed. Show can be repeated because it first
 * kills the tweens and the delayed sound left by an earlier call.
 */
#include "game/results/lose_info.h"

#include "app/main_store.h"
#include "engine/tween/tween.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(LoseInfo, "LoseInfo", engine::Component, ENGINE_METHOD(LoseInfo, Show))

void LoseInfo::Awake() { Collapse(); }

// Zero height hides the caption while its object stays active.
void LoseInfo::Collapse() { transform()->SetLocalScale({1, 0, 1}); }

void LoseInfo::Show() {
    // A second call starts over rather than racing the first one's tweens.
    engine::Tweens::Kill(transform());
    if (txt) engine::Tweens::Kill(txt.Get());
    soundCall_.Kill();

    Collapse();
    engine::Tweens::Scale(transform(), engine::Vector3::One(), kGrowSeconds)
        .SetDelay(kGrowDelay)
        .SetEase(TweenAdditionExtensity::LegacyEase(LegacyEaseType::EaseOutExpo));
    soundCall_ = engine::Tweens::DelayedCall(
                     kSoundDelay, [] { Main::Sington()->Play2DSound(kTypingSound); }, false)
                     .SetLink(this);

    // Checked only here, so the growth and the sound still run without a text.
    if (!txt) {
        engine::Log::Error("LoseInfo on '" + name() + "': no text mesh set in 'txt'; the caption stays empty");
        return;
    }
    txt->SetText(kFirstLetter);
    TweenAdditionExtensity::DoText(txt.Get(), kTypeSeconds, kCaption)
        .SetDelay(kTypeDelay)
        .SetEase(engine::Ease::Linear);
}

void LoseInfo::VisitFields(engine::FieldVisitor& v) { v.Field("txt", txt); }
