/*
 * Answers ray, sphere-sweep and overlap queries against the current PhysicsWorld and edits the
 * settings shared through PhysicsSettings::Get. A query checks its input, turns mask and trigger
 * choice into a QueryFilter, runs a Bullet test with a callback from physics_query.h, and converts
 * the surviving hits with ToHit. Without a world a query finds nothing, while settings can still
 * be changed, as they live apart from it.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsSettings& PhysicsSettings::Get() {
    static PhysicsSettings settings;
    return settings;
}

namespace {
// Bullet needs an end point; farther than anything in a level.
constexpr float kFarthest = 1e5f;

// False covers two cases: a bad direction or a NaN distance is logged, while a distance of zero or
// less is quietly a miss. An infinite distance passes and is clipped by the caller.
bool ValidRay(Vector3 direction, float maxDistance, const char* what) {
    if (std::isnan(maxDistance) || !std::isfinite(direction.SqrMagnitude()) || direction.SqrMagnitude() < 1e-12f) {
        Log::Error(std::string(what) + ": the direction must be a non-zero vector and the distance a number");
        return false;
    }
    return maxDistance > 0;
}

// The filter's fromLayer stays at -1, so the layer collision matrix plays no part in these
// queries; the mask alone decides on layers.
QueryFilter FilterFor(unsigned int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
    return f;
}

// Bullet gives the hit as a fraction of the segment, so length must be the clipped length used for
// the cast: fraction 0.25 of a 200 long ray is a distance of 50.
RaycastHit ToHit(const QueryHit& h, float length) {
    RaycastHit hit;
    hit.point = FromBt(h.point);
    // Normalizing a zero vector would divide by zero, so a zero normal is passed on as it is.
    hit.normal = FromBt(h.normal.fuzzyZero() ? btVector3(0, 0, 0) : h.normal.normalized());
    hit.distance = h.fraction * length;
    hit.collider = h.collider;
    Rigidbody* rb = h.collider->attachedRigidbody();
    hit.rigidbody = rb;
    // For a collider on a child of a body this is the body's transform, not the child's.
    hit.transform = rb ? rb->transform() : h.collider->transform();
    return hit;
}
}  // namespace

Vector3 Physics::gravity() { return PhysicsSettings::Get().gravity; }

void Physics::SetGravity(Vector3 g) {
    if (!std::isfinite(g.SqrMagnitude())) {
        Log::Error("Physics.gravity must be finite");
        return;
    }
    // The value is just stored here; PhysicsWorld::Step compares it with Bullet's gravity and
    // passes a change on before simulating.
    PhysicsSettings::Get().gravity = g;
}

bool Physics::queriesHitTriggers() { return PhysicsSettings::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Get().queriesHitTriggers = hit; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, unsigned int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!ValidRay(direction, maxDistance, "Physics.Raycast") || !world) return false;
    Vector3 dir = direction.Normalized();
    // Multiplying the direction by infinity would give infinite or NaN coordinates, so the length
    // is clipped first.
    float length = std::min(maxDistance, kFarthest);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestRayCallback cb(FilterFor(layerMask, triggers), from, to);
    world->bullet().rayTest(from, to, cb);
    // On a miss the caller's hit keeps whatever it held before.
    if (!cb.hit.collider) return false;
    hit = ToHit(cb.hit, length);
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            unsigned int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!ValidRay(direction, maxDistance, "Physics.RaycastAll") || !world) return out;
    Vector3 dir = direction.Normalized();
    float length = std::min(maxDistance, kFarthest);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    AllRayCallback cb(FilterFor(layerMask, triggers), from, to);
    world->bullet().rayTest(from, to, cb);
    // Bullet visits objects in no useful order, so the nearest-first order comes from this sort.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; });
    out.reserve(cb.hits.size());
    for (const QueryHit& h : cb.hits) out.push_back(ToHit(h, length));
    return out;
}

bool Physics::Linecast(Vector3 start, Vector3 end, unsigned int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, unsigned int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // Points less than about 1e-6 apart count as a plain miss; passed on, they would make ValidRay
    // log an error.
    if (d.SqrMagnitude() < 1e-12f) return false;
    // Raycast normalizes d, so the segment's length has to go along as the maximum distance.
    return Raycast(start, d, hit, d.Magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         unsigned int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!ValidRay(direction, maxDistance, "Physics.SphereCast") || !world) return false;
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) {
        Log::Error("Physics.SphereCast: the radius must be above 0");
        return false;
    }
    Vector3 dir = direction.Normalized();
    float length = std::min(maxDistance, kFarthest);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    ClosestSweepCallback cb(FilterFor(layerMask, triggers));
    world->bullet().convexSweepTest(&sphere, from, to, cb);
    if (!cb.hit.collider) return false;
    hit = ToHit(cb.hit, length);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, unsigned int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !(radius > 0)) return {};
    btSphereShape sphere(radius);
    // The probe is a temporary that is not added to the world; contactTest takes it as an
    // argument, and the callback needs its address to tell which side of a contact is the other
    // object.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback cb(FilterFor(layerMask, triggers), &probe);
    world->bullet().contactTest(&probe, cb);
    // The list is a member of the callback, so without the move the return would copy it.
    return std::move(cb.found);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be in 0..31, not " + std::to_string(layer1) + " and " +
                   std::to_string(layer2));
        return;
    }
    auto& m = PhysicsSettings::Get().ignoredLayers;
    auto a = static_cast<std::size_t>(layer1), b = static_cast<std::size_t>(layer2);
    // One entry is enough to read because both are written together below. An unchanged value
    // returns early and spares Refilter, which rebuilds the bodies.
    bool was = (m[a] & (1u << layer2)) != 0;
    if (was == ignore) return;
    if (ignore) {
        // The matrix is kept symmetric, since LayersCollide reads just the first layer's entry:
        // ignoring 3 and 5 sets bit 5 in entry 3 and bit 3 in entry 5.
        m[a] |= 1u << layer2;
        m[b] |= 1u << layer1;
    } else {
        m[a] &= ~(1u << layer2);
        m[b] &= ~(1u << layer1);
    }
    // Bullet applies the pair filter when a pair forms, so pairs that exist already would keep the
    // old rule without this.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Refilter();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.GetIgnoreLayerCollision: layers must be in 0..31");
        // False means the pair is not ignored, which agrees with LayersCollide answering true for
        // layers out of range.
        return false;
    }
    return !PhysicsSettings::Get().LayersCollide(layer1, layer2);
}

}  // namespace engine
