/*
 * Evaluates a colour ramp from two independent key lists, one for colour and one for alpha. Both
 * go through the same sampling routine, which finds its place by binary search and therefore needs
 * the keys sorted by time. For that reason, setting keys and visiting fields both end in a sort.
 */
#include "engine/core/gradient.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/mathf.h"

namespace engine {
namespace {

// Index of the first key at or after 'time' (keys sorted); size() when every key is earlier.
template <typename K>
std::size_t FirstAtOrAfter(const std::vector<K>& keys, float time) {
    return static_cast<std::size_t>(
        std::lower_bound(keys.begin(), keys.end(), time, [](const K& k, float t) { return k.time < t; }) -
        keys.begin());
}

// Blends whatever a key carries ('Get' picks it) between the keys around 'time'.
template <typename K, typename V, typename Get, typename Mix>
V Sample(const std::vector<K>& keys, float time, GradientMode mode, V fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    std::size_t i = FirstAtOrAfter(keys, time);
    // Past the last key its value holds; likewise, the first key's value holds before it.
    if (i == keys.size()) return get(keys.back());
    if (i == 0 || mode == GradientMode::Fixed) return get(keys[i]);
    const K& a = keys[i - 1];
    const K& b = keys[i];
    float span = b.time - a.time;
    // The search leaves a.time < time <= b.time. Keys at 0.2 and 0.6 sampled at 0.3 give (0.3 -
    // 0.2) / 0.4, a quarter of the way to b.
    return mix(get(a), get(b), span > 0 ? (time - a.time) / span : 1.0f);
}

}  // namespace

void GradientColorKey::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("time", time);
}

void GradientAlphaKey::VisitFields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("time", time);
}

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0}, {Color::White(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    Sort();
}

// The sort is stable because order matters for keys sharing a time. Two keys at 0.5 make a hard
// step: blending up to 0.5 ends at the first, and blending after it starts from the second.
void Gradient::Sort() {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color rgb = Sample(
        colorKeys_, time, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    float alpha = Sample(
        alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
    // The alpha blended from the colour keys is dropped here in favour of the separately sampled
    // one.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

void Gradient::VisitFields(FieldVisitor& v) {
    v.Field("mode", mode_);
    // The enum is read as a plain integer, so any number can arrive; an unknown one is reported
    // and replaced before it is used.
    if (mode_ != GradientMode::Blend && mode_ != GradientMode::Fixed) {
        Log::Error("gradient: mode " + std::to_string(static_cast<int>(mode_)) + " is neither 0 (blend) nor 1 (fixed); blending");
        mode_ = GradientMode::Blend;
    }
    v.Records("colorKeys", colorKeys_);
    v.Records("alphaKeys", alphaKeys_);
    Sort();
}

}  // namespace engine
