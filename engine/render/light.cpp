/*
 * Picks the scene's sun from the lights on every call, without caching, so changes show at the
 * next call.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light, "Light", Component)

Light::Sun Light::CurrentSun() {
    const Light* best = nullptr;
    // The first candidate is taken even at intensity 0, so the default sun appears only when no
    // enabled directional light exists. On a tie the earlier one stays.
    for (const Light* light : FindObjectsOfType<Light>())
        if (light->enabled() && light->type_ == Type::Directional && (!best || light->intensity_ > best->intensity_))
            best = light;
    if (!best) {
        // The usual engine's default sun: from above and behind the left shoulder.
        return {Quaternion::Euler(50, -30, 0) * Vector3::Forward(), Color(1, 0.96f, 0.84f, 1)};
    }
    Color c = best->color_;
    float i = best->intensity_;
    return {best->transform()->forward(), Color(c.r * i, c.g * i, c.b * i, 1)};
}

void Light::VisitFields(FieldVisitor& v) {
    v.Field("type", type_);
    v.Field("color", color_);
    v.Field("intensity", intensity_);
}

}  // namespace engine
