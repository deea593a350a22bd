/*
 * Replaces the x of the object's position, keeping y and z; a null facade is ignored.
 */
#include "services/vaskel_component_ex.h"

#include "services/sdk_manager.h"

namespace VaskelComponentEx {
void SetPX(SDKManager* t, float newX) {
    if (!t) return;
    engine::Vector3 p = t->transform()->position();
    t->transform()->SetPosition({newX, p.y, p.z});
}
}  // namespace VaskelComponentEx
