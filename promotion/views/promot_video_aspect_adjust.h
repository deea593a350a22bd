#pragma once
// Sizes the image that shows a video (or a picture) so that it fits an area in one of six ways,
// from the size of the source texture, once a frame.

#include <memory>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"

namespace PromotSystem {

class PromotVideoAspectAdjust : public engine::Component {
    ENGINE_COMPONENT(PromotVideoAspectAdjust)
public:
    enum class AspectAdjustType {
        NoScaling = 0,
        FitVertically = 1,
        FitHorizontally = 2,
        FitInside = 3,
        FitOutside = 4,
        FitBetweenInsideAndOutSide = 5,
    };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    engine::Vector2 limitAreaSize{96, 96};
    engine::Vector2 videoSourceSize{100, 100};
    engine::Vector3 sizeScale{1, 1, 0};
    engine::Vector2 targetSize{100, 100};
    engine::Handle<engine::RectTransform> limitAreaRect;
    engine::Handle<engine::RectTransform> _adjustTargetRect;
    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::RawImage> videoImage;
    engine::Handle<engine::Image> spriteImage;

    engine::RectTransform* adjustTargetRect();
    std::shared_ptr<const engine::Texture> sourceTexture() const;
    // A source texture with a zero side keeps the last known size.
    void FreshImageSize();

    // Keeps the stored rect while it belongs to the item's object, else takes the item's own.
    template <typename T>
    static engine::RectTransform* CheckAndGetRectTransform(engine::Handle<engine::RectTransform>& rect, const T* item);

    void Reset() override;
    void Update() override { FreshImageSize(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

template <typename T>
engine::RectTransform* PromotVideoAspectAdjust::CheckAndGetRectTransform(engine::Handle<engine::RectTransform>& rect,
                                                                         const T* item) {
    if (!item) return nullptr;
    if (!rect || rect->gameObject() != item->gameObject()) rect = item->gameObject()->template GetComponent<engine::RectTransform>();
    return rect.Get();
}

}  // namespace PromotSystem
