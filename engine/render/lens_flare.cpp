/*
 * Keeps a flare registered with the render pass while it is enabled; disabling resets the fade, so
 * it comes back from hidden.
 */
#include "engine/render/lens_flare.h"

#include "engine/render/render_pass.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LensFlare, "LensFlare", Component)

LensFlare::~LensFlare() { RenderPass::Remove(this); }
void LensFlare::OnEnable() { RenderPass::Add(this); }

void LensFlare::OnDisable() {
    RenderPass::Remove(this);
    fade_ = 0;
}

void LensFlare::VisitFields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("brightness", brightness_);
    v.Field("fadeSpeed", fadeSpeed_);
}

}  // namespace engine
