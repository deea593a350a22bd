/*
 * Decides which colliders a query may report and collects the hits as Bullet finds them. Filtering
 * has two stages: MayHit turns away whole collision objects before the costly test, then Resolve
 * finds the collider behind a hit and checks its layer. Ray callbacks answer static boxes
 * themselves during needsCollision, and other shapes arrive through addSingleResult; both routes
 * end in Offer, where the subclass keeps the nearest hit or one per collider.
 */
#include "engine/physics/physics_query.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {
const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// For a body's compound this is the number of the child shape. For a mesh it is a triangle number,
// which ColliderOf ignores on a standalone collider.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }
}  // namespace

// Layers are not looked at here, because the solids of one body may sit on objects with different
// layers; Resolve checks the layer once the child is known.
bool QueryFilter::MayHit(const btCollisionObject* object) const {
    if (!object) return false;
    if (ignoreBody && PhysicsWorld::BodyOf(object) == ignoreBody) return false;
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider)) {
        auto* c = static_cast<const Collider*>(object->getUserPointer());
        return c && (hitTriggers || !c->isTrigger());
    }
    return object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body);
}

Collider* QueryFilter::Resolve(const btCollisionObject* object, int childIndex) const {
    if (!MayHit(object)) return nullptr;
    Collider* c = PhysicsWorld::ColliderOf(object, childIndex);
    if (!c) return nullptr;
    int layer = c->gameObject()->layer();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined.
    if (layer < 0 || layer > 31 || (layerMask & (1u << layer)) == 0) return nullptr;
    if (fromLayer >= 0 && !PhysicsSettings::Get().LayersCollide(fromLayer, layer)) return nullptr;
    return c;
}

// The return value says whether the box was dealt with here, and hit whether the segment enters
// it; fraction and normal are written only on a hit. With half extent 1 on x and a segment from x
// = -3 to 5, the slab is entered at 2/8 = 0.25 and left at 4/8 = 0.5, so the fraction is 0.25 and
// the normal points to -x.
bool RayStaticBox(const btCollisionObject* object, const btVector3& from, const btVector3& to, btScalar& fraction,
                  btVector3& normal, bool& hit) {
    hit = false;
    if (object->getUserIndex() != static_cast<int>(PhysicsObjectKind::Collider) || !object->isStaticObject()) return false;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    const btTransform& pose = object->getWorldTransform();
    // In the box's own frame the faces are axis-aligned. The pose does not stretch, so a fraction
    // found here holds along the world segment too.
    btVector3 a = pose.invXform(from), b = pose.invXform(to);
    btVector3 d = b - a;
    btScalar enter = 0, exit = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this pair of faces would divide by zero: it misses when outside
        // them, and otherwise this axis sets no limit.
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -half[i] || a[i] > half[i]) return true;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t1);
        // Having entered one slab after leaving another means a miss. As exit starts at 1, a box
        // beyond the segment's end drops out here as well.
        if (enter > exit) return true;
    }
    // Starting inside (or touching from inside) is no hit, as for every other shape.
    if (axis < 0 || enter <= 0) return true;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = pose.getBasis() * n;
    hit = true;
    return true;
}

// Returning false for a static box stops Bullet from running its own ray test on it, which would
// offer the same box a second time.
bool RayQueryCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const btCollisionObject* object = ObjectOf(proxy);
    if (!filter_.MayHit(object)) return false;
    btScalar fraction;
    btVector3 normal;
    bool hitBox;
    if (!RayStaticBox(object, from_, to_, fraction, normal, hitBox)) return true;
    // Bullet's 'needsCollision' is const; the box's hit is recorded all the same.
    if (hitBox)
        if (Collider* c = filter_.Resolve(object, -1)) const_cast<RayQueryCallback*>(this)->Offer(c, fraction, normal);
    return false;
}

btScalar RayQueryCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    Collider* c = filter_.Resolve(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    btVector3 normal =
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (Offer(c, r.m_hitFraction, normal)) m_collisionObject = r.m_collisionObject;
    // Bullet clips further tests to this fraction. ClosestRayCallback lowers it in Offer;
    // AllRayCallback leaves it alone, so farther hits still come in.
    return m_closestHitFraction;
}

QueryHit RayQueryCallback::MakeHit(Collider* c, btScalar fraction, const btVector3& normal) const {
    QueryHit h;
    h.collider = c;
    h.fraction = fraction;
    h.normal = normal;
    h.point = from_.lerp(to_, fraction);
    return h;
}

bool ClosestRayCallback::Offer(Collider* c, btScalar fraction, const btVector3& normal) {
    // On a tie the first hit stays. The fraction starts at 1, so a hit exactly at the end of the
    // ray is not kept.
    if (fraction >= m_closestHitFraction) return false;
    m_closestHitFraction = fraction;
    hit = MakeHit(c, fraction, normal);
    return true;
}

bool AllRayCallback::Offer(Collider* c, btScalar fraction, const btVector3& normal) {
    QueryHit h = MakeHit(c, fraction, normal);
    // A mesh reports every triangle it crosses; one hit per collider, the nearest.
    auto same = std::find_if(hits.begin(), hits.end(), [c](const QueryHit& x) { return x.collider == c; });
    if (same == hits.end())
        hits.push_back(h);
    else if (h.fraction < same->fraction)
        *same = h;
    return true;
}

bool ClosestSweepCallback::needsCollision(btBroadphaseProxy* proxy) const { return filter_.MayHit(ObjectOf(proxy)); }

btScalar ClosestSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    Collider* c = filter_.Resolve(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The contact point comes from Bullet here; a point interpolated along the sweep, as MakeHit
    // does for rays, would be the sphere's centre.
    hit.point = r.m_hitPointLocal;
    return r.m_hitFraction;
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const { return filter_.MayHit(ObjectOf(proxy)); }

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                          const btCollisionObjectWrapper* b, int, int indexB) {
    // A positive distance is a gap: Bullet also reports points that are near but not touching.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the probe as either side, and the child index has to come from the same side
    // as the other object.
    bool probeIsA = a->getCollisionObject() == probe_;
    Collider* c = filter_.Resolve(probeIsA ? b->getCollisionObject() : a->getCollisionObject(), probeIsA ? indexB : indexA);
    // One pair can report several contact points, so a collider already in the list is skipped.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
}

}  // namespace engine
