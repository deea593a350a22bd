/*
 * Draws the texture as one quad over the rectangle, and can size that rectangle to the shown part
 * of the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage, "RawImage", Graphic)

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Anchors that meet make sizeDelta the whole size: a 256-pixel width with uv width 0.5 becomes
    // 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(texture_->width) * uvRect_.width,
                      static_cast<float>(texture_->height) * uvRect_.height});
}

void RawImage::PopulateQuads(std::vector<UIQuad>& out) {
    if (RectTransform* rt = rectTransform()) out.push_back(UIQuad::FromRects(rt->rect(), uvRect_, color(), texture_));
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("texture", texture_);
    Vector2 pos = uvRect_.min(), size = uvRect_.size();
    v.Field("uvPosition", pos);
    v.Field("uvSize", size);
    // Rebuilt from the locals so that values the visitor changed are kept.
    uvRect_ = {pos.x, pos.y, size.x, size.y};
}

}  // namespace engine
