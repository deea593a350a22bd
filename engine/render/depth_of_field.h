#pragma once
// A camera's depth of field: sharp at the distance of its focus object, blurred before and behind.

#include <memory>

#include "engine/core/core.h"
#include "engine/render/image_effect.h"

namespace engine {

class DepthOfField : public ImageEffect {
    ENGINE_COMPONENT(DepthOfField)
public:
    Handle<Transform> focalTransform;  // the focus distance follows it
    float focalDistance = 10;          // without a focus object
    float focalRange = 8;              // distance from the focus at which the blur is full
    float maxBlurSize = 6;             // pixels

    // Along the camera's view, the distance the image is sharp at.
    float FocusDistance() const;
    void OnRenderImage(ImageChain& chain) override;
    void OnDisable() override { material_.reset(); }
    void VisitFields(FieldVisitor& v) override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
