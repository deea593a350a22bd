/*
 * Animates a character count and shows that many leading characters of tipInfo. ApplyStart puts
 * the count at startValue, and the tween from MakeTween moves it to endValue, redrawing the text
 * through FreshText at each step.
 */
#include "ui/text_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/core/utf8.h"

ENGINE_REGISTER_COMPONENT(TextAnimation, "TextAnimation", LoopingUiAnimation)

void TextAnimation::FreshText() {
    if (!item) return;
    const auto length = static_cast<long long>(engine::Utf8::Length(tipInfo));
    // The fraction is dropped, so a length of 3.7 shows 3 characters. A value that is not finite
    // counts as 0, and the clamp keeps the count between nothing and the whole text.
    long long shown = std::isfinite(currentLength) ? static_cast<long long>(currentLength) : 0;
    shown = std::clamp(shown, 0LL, length);
    item->SetText(engine::Utf8::Slice(tipInfo, 0, static_cast<std::size_t>(shown)));
}

void TextAnimation::ApplyStart() {
    currentLength = startValue;
    FreshText();
}

engine::Tween TextAnimation::MakeTween() {
    return engine::Tweens::To([this] { return currentLength; },
                              [this](float value) {
                                  currentLength = value;
                                  FreshText();
                              },
                              endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(this));
}

void TextAnimation::VisitFields(engine::FieldVisitor& v) {
    LoopingUiAnimation::VisitFields(v);
    v.Field("item", item);
    v.Field("tipInfo", tipInfo);
    v.Field("currentLength", currentLength);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
}
