/*
 * Keeps a list of the colliders standing in the trigger and spawns a car when the camera enters an
 * empty one. Trigger events and Reserve both feed the list, Prune drops stale entries, and bodys
 * mirrors its size, so a change to inside_ must be followed by an update of bodys.
 */
#include "game/traffic/car_maker_point.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/spline/spline_control_point.h"
#include "game/traffic/traffic_test.h"

ENGINE_REGISTER_COMPONENT(CarMakerPoint, "CarMakerPoint", engine::Component)

namespace {
// Long enough for a few physics steps to report the reserved car.
constexpr double kReservationLifetime = 0.5;

bool Present(const engine::Collider* c) {
    return c && !c->IsDestroyRequested() && c->enabled() && c->gameObject()->activeInHierarchy();
}
}  // namespace

void CarMakerPoint::Prune() {
    double now = engine::Time::time();
    // A confirmed collider stays for as long as it is present. A reservation made at 10.0 and
    // still unreported at 10.6 is dropped, so it cannot block the point for good.
    std::erase_if(inside_, [&](const Occupant& o) {
        if (!Present(o.collider.Get())) return true;
        return !o.reported && now - o.reservedAt > kReservationLifetime;
    });
    bodys = static_cast<int>(inside_.size());
}

bool CarMakerPoint::IsOccupied() {
    Prune();
    return bodys != 0;
}

void CarMakerPoint::Reserve(engine::GameObject* car) {
    if (!car) return;
    for (engine::Collider* c : car->GetComponentsInChildren<engine::Collider>()) {
        // A collider already listed is not added again, which keeps the count at one each.
        auto it = std::find_if(inside_.begin(), inside_.end(), [&](const Occupant& o) { return o.collider.Get() == c; });
        if (it == inside_.end()) inside_.push_back({engine::Handle<engine::Collider>(c), false, engine::Time::time()});
    }
    bodys = static_cast<int>(inside_.size());
}

void CarMakerPoint::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    bool wasEmpty = !IsOccupied();
    auto it = std::find_if(inside_.begin(), inside_.end(), [&](const Occupant& o) { return o.collider.Get() == other; });
    if (it != inside_.end()) {
        // Confirms a reservation, which from now on no longer expires.
        it->reported = true;
        return;
    }
    // The new collider counts before a car is asked for, so the car placed here is seen as well.
    inside_.push_back({engine::Handle<engine::Collider>(other), true, engine::Time::time()});
    bodys = static_cast<int>(inside_.size());
    if (!iscanmake || !wasEmpty) return;
    // Other colliders are counted but never trigger a spawn.
    if (other->gameObject()->name() != "CameraCtrl") return;
    if (TrafficTest* traffic = TrafficTest::single.Get())
        Reserve(traffic->CreatCars(forwd, transform()->position(), target.Get()));
}

void CarMakerPoint::OnTriggerExit(engine::Collider* other) {
    Forget(other);
    // Also brings bodys up to date, which Forget does not do.
    Prune();
}

void CarMakerPoint::OnDisable() {
    inside_.clear();
    bodys = 0;
}

void CarMakerPoint::Forget(const engine::Collider* c) {
    std::erase_if(inside_, [&](const Occupant& o) { return o.collider.Get() == c; });
}

void CarMakerPoint::VisitFields(engine::FieldVisitor& v) {
    v.Field("forwd", forwd);
    v.Field("target", target);
    v.Field("bodys", bodys);
    v.Field("iscanmake", iscanmake);
}
