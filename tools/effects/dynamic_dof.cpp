/*
 * Casts a ray along the origin's forward direction each frame and moves the target to the hit
 * point; on a miss the target stays where it was.
 */
#include "tools/effects/dynamic_dof.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"

using namespace engine;

void DynamicDOF::Update() {
    Transform* from = origin.Get();
    if (!from) return;
    Vector3 start = from->position(), direction = from->forward();
    Debug::DrawRay(start, direction, Color(0, 1, 1, 1));
    RaycastHit hit;
    if (Physics::Raycast(start, direction, hit) && target) target->transform()->SetPosition(hit.point);
}

ENGINE_REGISTER_COMPONENT(DynamicDOF, "DynamicDOF", engine::Component)
