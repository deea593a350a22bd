/*
 * Works out a control point's place in its road on demand: the spline is looked up on the direct
 * parent at each call and nothing is stored here.
 */
#include "engine/spline/spline_control_point.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/spline/spline.h"

ENGINE_REGISTER_COMPONENT(engine::SplineControlPoint, "SplineControlPoint", engine::Component)

namespace engine {

Spline* SplineControlPoint::spline() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->GetComponent<Spline>() : nullptr;
}

int SplineControlPoint::index() const {
    Spline* s = spline();
    return s ? s->IndexOf(this) : -1;
}

bool SplineControlPoint::IsFirst() const { return index() == 0; }

bool SplineControlPoint::IsLast() const {
    int i = index();
    // An index of 0 or more implies a spline was found, so spline() is used unchecked.
    return i >= 0 && i == spline()->controlPointCount() - 1;
}

}  // namespace engine
