/*
 * Turns two sizes, the allowed area and the source picture, into the size of the image's rect.
 * FreshImageSize reads both, divides them into one ratio per axis, lets adjustType choose the
 * scale and writes the result through adjustTargetRect. The sizes live in fields, so the values
 * set there or last measured serve while the area rect or the texture is missing.
 */
#include "promotion/views/promot_video_aspect_adjust.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotVideoAspectAdjust, "PromotVideoAspectAdjust", engine::Component,
                          ENGINE_METHOD(PromotVideoAspectAdjust, FreshImageSize))

namespace {

// Raised to the next whole unit; a product that is whole but for rounding noise stays whole.
float WholeUnitsUp(double value) { return static_cast<float>(std::ceil(value - 1e-4)); }

}  // namespace

// The raw image wins over the sprite image. A stored rect on another object is replaced as soon as
// either image is set; it is used as it stands only when both are missing.
engine::RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
    if (videoImage) return CheckAndGetRectTransform(_adjustTargetRect, videoImage.Get());
    if (spriteImage) return CheckAndGetRectTransform(_adjustTargetRect, spriteImage.Get());
    return _adjustTargetRect.Get();
}

// The player's own texture comes first, then whatever the raw image or the sprite shows. Null
// tells FreshImageSize to leave videoSourceSize alone.
std::shared_ptr<const engine::Texture> PromotVideoAspectAdjust::sourceTexture() const {
    if (videoPlayer && videoPlayer->texture()) return videoPlayer->texture();
    if (videoImage && videoImage->texture()) return videoImage->texture();
    if (spriteImage && spriteImage->sprite()) return spriteImage->sprite()->texture;
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (limitAreaRect) limitAreaSize = limitAreaRect->rect().size();
    if (auto texture = sourceTexture(); texture && texture->width > 0 && texture->height > 0)
        videoSourceSize = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // Doubles keep the noise of dividing and multiplying back far below the 1e-4 margin in
    // WholeUnitsUp; neighbouring floats near 1920 are already further apart than that.
    double sourceX = videoSourceSize.x, sourceY = videoSourceSize.y;
    double scaleX = limitAreaSize.x / sourceX, scaleY = limitAreaSize.y / sourceY;
    sizeScale = {static_cast<float>(scaleX), static_cast<float>(scaleY), 1};
    // Each axis takes its own ratio here, so the target is the area itself rounded up and the
    // source's proportions are not kept.
    if (adjustType == AspectAdjustType::NoScaling) {
        targetSize = {WholeUnitsUp(sourceX * scaleX), WholeUnitsUp(sourceY * scaleY)};
    } else {
        double s = 1;
        // A 1920x1080 source in a 960x600 area has ratios 0.5 and about 0.556. FitInside gives
        // 960x540, FitOutside 1067x600 (1066.67 raised), and the mean of the two ratios 1014x570.
        switch (adjustType) {
            case AspectAdjustType::FitVertically: s = scaleY; break;
            case AspectAdjustType::FitHorizontally: s = scaleX; break;
            case AspectAdjustType::FitInside: s = std::min(scaleX, scaleY); break;
            case AspectAdjustType::FitOutside: s = std::max(scaleX, scaleY); break;
            case AspectAdjustType::FitBetweenInsideAndOutSide: s = (scaleX + scaleY) / 2; break;
            case AspectAdjustType::NoScaling: break;
        }
        sizeScale.z = static_cast<float>(s);
        targetSize = {WholeUnitsUp(sourceX * s), WholeUnitsUp(sourceY * s)};
    }
    if (engine::RectTransform* target = adjustTargetRect()) {
        target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
        target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, targetSize.y);
    }
}

// Takes this object's own rect as the area and looks for the picture on the first child only;
// without children the image handles keep their values.
void PromotVideoAspectAdjust::Reset() {
    limitAreaRect = gameObject()->GetComponent<engine::RectTransform>();
    engine::Transform* self = transform();
    if (!self || self->childCount() == 0) return;
    engine::GameObject* first = self->GetChild(0)->gameObject();
    videoImage = first->GetComponent<engine::RawImage>();
    spriteImage = first->GetComponent<engine::Image>();
}

void PromotVideoAspectAdjust::VisitFields(engine::FieldVisitor& v) {
    v.Field("adjustType", adjustType);
    v.Field("limitAreaSize", limitAreaSize);
    v.Field("videoSourceSize", videoSourceSize);
    v.Field("sizeScale", sizeScale);
    v.Field("targetSize", targetSize);
    v.Field("limitAreaRect", limitAreaRect);
    v.Field("_adjustTargetRect", _adjustTargetRect);
    v.Field("videoPlayer", videoPlayer);
    v.Field("videoImage", videoImage);
    v.Field("spriteImage", spriteImage);
}

}  // namespace PromotSystem
