#pragma once
// A texture drawn as it is over the rectangle, with the part of it shown given as a uv rectangle.

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    UIRect uvRect() const { return uvRect_; }
    void SetUvRect(UIRect r) { uvRect_ = r; }
    // Sizes the rectangle to the texture's pixels.
    void SetNativeSize();

    void PopulateQuads(std::vector<UIQuad>& out) override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::shared_ptr<Texture> texture_;
    UIRect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
