/*
 * Counts timeIntervalLeft down in unscaled time and steps to the next colour once it reaches zero;
 * from index -1 the first step shows colour 0.
 */
#include "ui/color_image_animation.h"

ENGINE_REGISTER_COMPONENT(ColorImageAnimation, "ColorImageAnimation", engine::Component)

void ColorImageAnimation::Update() {
    if (colors.empty() || !item) return;
    if (timeIntervalLeft > 0) timeIntervalLeft -= engine::Time::unscaledDeltaTime();
    if (timeIntervalLeft > 0) return;
    // Restarted in full, so a long frame still advances one colour at most.
    timeIntervalLeft = timeInterval;
    ++nowColorIndex;
    if (nowColorIndex < 0 || nowColorIndex >= static_cast<int>(colors.size())) nowColorIndex = 0;
    item->SetColor(colors[static_cast<std::size_t>(nowColorIndex)]);
}

void ColorImageAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("item", item);
    v.Field("timeInterval", timeInterval);
    v.Field("timeIntervalLeft", timeIntervalLeft);
    v.Field("nowColorIndex", nowColorIndex);
    v.Field("colors", colors);
}
