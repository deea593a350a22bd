/*
 * Feeds the camera's clip planes and the focus settings to a material, then runs the image through
 * it.
 */
#include "engine/render/depth_of_field.h"

#include "engine/render/camera.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DepthOfField, "DepthOfField", ImageEffect)

void DepthOfField::VisitFields(FieldVisitor& v) {
    v.Field("focalTransform", focalTransform);
    v.Field("focalDistance", focalDistance);
    v.Field("focalRange", focalRange);
    v.Field("maxBlurSize", maxBlurSize);
}

float DepthOfField::FocusDistance() const {
    Transform* focus = focalTransform.Get();
    if (!focus) return focalDistance;
    // Measures depth along the view, not straight-line distance: a focus object 10 ahead and 3 to
    // the side gives 10, not 10.44. One behind the camera gives a negative value.
    return Vector3::Dot(focus->position() - transform()->position(), transform()->forward());
}

void DepthOfField::OnRenderImage(ImageChain& chain) {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    // Created at first use, and again after OnDisable has dropped it.
    if (!material_) material_ = Material::Create("Hidden/DepthOfField");
    material_->SetFloat("_FocusDistance", FocusDistance());
    material_->SetFloat("_FocusRange", focalRange);
    material_->SetFloat("_Near", camera->nearClipPlane);
    material_->SetFloat("_Far", camera->farClipPlane);
    material_->SetFloat("_MaxBlur", maxBlurSize);
    chain.Blit(material_);
}

}  // namespace engine
