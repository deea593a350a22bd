/*
 * Draws one day cell in its two looks. SetToHasGet applies the taken look at once; ShowAnimate
 * captions the cell as today, and a second later PlayGetCoins applies that look with the amount,
 * the animator trigger and the sound. The coins are credited by DailyBonusCtrl, not here.
 */
#include "menus/day_item.h"

#include "services/watch_ad_button_with_two_states.h"

ENGINE_REGISTER_COMPONENT(DayItem, "DayItem", engine::Component, ENGINE_METHOD(DayItem, PlayGetCoins),
                          ENGINE_METHOD(DayItem, PlaySound))

void DayItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("day", day);
    v.Field("image", image);
    v.Field("money", money);
    v.Field("hasImage", hasImage);
    v.Field("coins", coins);
    v.Field("hideMoney", hideMoney);
    v.Field("showAnimator", showAnimator);
    v.Field("sound", sound);
}

void DayItem::Awake() {
    auto* audio = gameObject()->AddComponent<engine::AudioSource>();
    audio->clip = sound;
    audio->loop = false;
    getCoinsAudio = audio;
    // The lookup replaces whatever showAnimator was loaded with; without an animator the trigger
    // is skipped later.
    showAnimator = GetComponent<engine::Animator>();
    if (money) money->SetText(hideMoney ? "" : "+" + std::to_string(coins));
}

namespace {
void Taken(DayItem& cell) {
    if (cell.image) WatchAdButtonWithTwoStates::ToggleActive(cell.image->gameObject(), false);
    if (cell.hasImage) WatchAdButtonWithTwoStates::ToggleActive(cell.hasImage->gameObject(), true);
}
}  // namespace

void DayItem::SetToHasGet() {
    if (money) money->SetText("");
    Taken(*this);
}

void DayItem::ShowAnimate() {
    if (day) {
        day->SetText("TODAY");
        day->SetColor(kTodayColor);
    }
    // Called by name, so the method has to stay registered above under this string.
    Invoke("PlayGetCoins", 1);
}

void DayItem::PlayGetCoins() {
    // The amount appears now even when hideMoney had kept it blank.
    if (money) money->SetText("+" + std::to_string(coins));
    Taken(*this);
    if (showAnimator) showAnimator->SetTrigger(kTrigger);
    PlaySound();
}

void DayItem::PlaySound() {
    if (getCoinsAudio && !getCoinsAudio->clip.empty()) getCoinsAudio->Play();
}
