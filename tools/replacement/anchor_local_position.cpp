/*
 * Multiplies the local position by anchorValue, then takes the resulting world shift back off each
 * direct child.
 */
#include "tools/replacement/anchor_local_position.h"

using namespace engine;

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    Transform* t = transform();
    Vector3 before = t->position();
    Vector3 local = t->localPosition();
    t->SetLocalPosition({local.x * anchorValue.x, local.y * anchorValue.y, local.z * anchorValue.z});
    Vector3 moved = t->position() - before;
    // With an unrotated, unscaled parent, local x 4 and anchor 0.5 give 2: moved is -2, so
    // children get 2 back.
    for (Transform* child : std::vector<Transform*>(t->Children())) child->SetPosition(child->position() - moved);
}

ENGINE_REGISTER_COMPONENT(AnchorLocalPosition, "AnchorLocalPosition", engine::Component,
                          ENGINE_METHOD(AnchorLocalPosition, SetToAnchorPositionWithoutChangeChildren))
