/*
 * After a step the contact points are gathered, sorted and grouped into one pair for each two
 * touching colliders, then merged against the previous step's pairs to give the events. An event
 * is told to both sides, and a side is the collider's object plus its body's object when that is
 * another one. Forget and Drop may run while events are going out, so they work on the same event
 * list, from the shared cursor on. Events refer to points_ by index, so that list must stay
 * unchanged until the last one is delivered.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Log::Error("Collision.GetContact: index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(contactCount() - 1));
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

namespace {
// 'kind' is ContactTracker::Kind as a number, so the columns must keep the order Enter, Stay,
// Exit. Done has no name here; Deliver drops such events first.
const char* CallbackName(bool trigger, int kind) {
    static const char* const names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                            {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[trigger ? 1 : 0][kind];
}
}  // namespace

void ContactTracker::Gather(btDispatcher& dispatcher) {
    points_.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int count = manifold->getNumContacts();
        // Bullet can keep a manifold while only the bounding boxes overlap, so one without points
        // is no contact.
        if (count == 0) continue;
        const btCollisionObject* objA = manifold->getBody0();
        const btCollisionObject* objB = manifold->getBody1();
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            // The solid colliders of a body share one compound shape, so the collision object
            // alone does not tell which collider was hit; the point's index is passed along for
            // that.
            Collider* a = PhysicsWorld::ColliderOf(objA, p.m_index0);
            Collider* b = PhysicsWorld::ColliderOf(objB, p.m_index1);
            if (!a || !b || a == b) continue;
            bool trigger = a->isTrigger() || b->isTrigger();
            // Triggers count only real overlap; solid contacts count within Bullet's contact margin.
            if (trigger && p.getDistance() >= 0) continue;
            Point rec;
            rec.a = a;
            rec.b = b;
            rec.keyA = a->GetInstanceID();
            rec.keyB = b->GetInstanceID();
            rec.position = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            rec.normal = FromBt(p.m_normalWorldOnB);
            rec.separation = p.getDistance();
            rec.impulse = p.getAppliedImpulse();
            // Velocity of the body at the contact point, linear part plus spin times arm. It uses
            // the values from before the step because the solver has already changed the current
            // ones. If a falls at (0, -5, 0) without spin onto a static b, the relative velocity
            // is (0, 5, 0).
            auto velocityAt = [&](const Collider* c) -> Vector3 {
                Rigidbody* rb = c->body_;
                if (!rb) return {};
                Vector3 arm = rec.position - rb->worldCenterOfMass();
                return rb->preStepVelocity_ + Vector3::Cross(rb->preStepAngularVelocity_, arm);
            };
            rec.relativeVelocity = velocityAt(b) - velocityAt(a);
            // The lower ID becomes side a, so two colliders give the same key whichever order
            // Bullet reports them in. The normal and the velocity are defined from a to b's
            // relation, so both change sign with the swap.
            if (rec.keyA > rec.keyB) {
                std::swap(rec.a, rec.b);
                std::swap(rec.keyA, rec.keyB);
                rec.normal = -rec.normal;
                rec.relativeVelocity = -rec.relativeVelocity;
            }
            points_.push_back(rec);
        }
    }
    // Brings the points of a pair together even when they come from several manifolds; the
    // grouping below relies on it. The order of points within a pair is not fixed.
    std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
        return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
    });
    next_.clear();
    // Each run of equal keys becomes one pair: points keyed (3,7), (3,7), (3,9) give one pair with
    // first point 0 and count 2, and one with first point 2 and count 1.
    for (std::size_t i = 0; i < points_.size();) {
        std::size_t j = i;
        while (j < points_.size() && points_[j].keyA == points_[i].keyA && points_[j].keyB == points_[i].keyB) ++j;
        const Point& p = points_[i];
        next_.push_back({p.keyA, p.keyB, p.a, p.b, p.a->isTrigger() || p.b->isTrigger(), i, j - i});
        i = j;
    }
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    Gather(dispatcher);
    events_.clear();
    auto less = [](const Pair& x, const Pair& y) { return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB; };
    std::size_t i = 0, j = 0;
    // Walks two lists sorted by the same keys. With (1,2), (3,4) before and (3,4), (5,6) now, the
    // events are exit for (1,2), stay for (3,4) and enter for (5,6).
    while (i < pairs_.size() || j < next_.size()) {
        if (j == next_.size() || (i < pairs_.size() && less(pairs_[i], next_[j]))) {
            const Pair& old = pairs_[i++];
            events_.push_back({Kind::Exit, old.trigger, old.a, old.b, 0, 0});
        } else if (i == pairs_.size() || less(next_[j], pairs_[i])) {
            const Pair& now = next_[j++];
            events_.push_back({Kind::Enter, now.trigger, now.a, now.b, now.firstPoint, now.pointCount});
        } else {
            const Pair& old = pairs_[i++];
            const Pair& now = next_[j++];
            // A pair that changed between trigger and solid ends as one and starts as the other.
            if (old.trigger != now.trigger) {
                events_.push_back({Kind::Exit, old.trigger, old.a, old.b, 0, 0});
                events_.push_back({Kind::Enter, now.trigger, now.a, now.b, now.firstPoint, now.pointCount});
            } else {
                events_.push_back({Kind::Stay, now.trigger, now.a, now.b, now.firstPoint, now.pointCount});
            }
        }
    }
    // Swapped before the first call, so that a Forget made from a callback already sees this
    // step's pairs.
    std::swap(pairs_, next_);
    for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
        // The copy keeps the kind that the next line overwrites. Marking the event first means
        // that a Forget during its delivery does not take it for an untold enter, and still ends
        // the pair with an exit.
        Event e = events_[cursor_];
        events_[cursor_].kind = Kind::Done;
        Deliver(e);
    }
    events_.clear();
    cursor_ = 0;
}

void ContactTracker::Deliver(const Event& e) {
    if (e.kind == Kind::Done) return;
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    // Enter and stay need both colliders in the world. An exit does not, since leaving the world
    // is one of its causes.
    if (e.kind != Kind::Exit && (!a->registered_ || !b->registered_)) return;
    Tell(a, b, e.kind, e.trigger, &e, true);
    // The first call may have ended either side.
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b) return;
    if (e.kind != Kind::Exit && (!a->registered_ || !b->registered_)) return;
    Tell(b, a, e.kind, e.trigger, &e, false);
}

void ContactTracker::Forget(Collider* c) {
    // Pairs still touching end now, and exits already found but not yet delivered go out; a pair
    // whose enter was not told yet ends without a word.
    std::vector<Event> ending;
    std::vector<const Collider*> untold;
    for (std::size_t k = cursor_; k < events_.size(); ++k) {
        Event& e = events_[k];
        if (e.kind == Kind::Done || (!e.a.Refers(c) && !e.b.Refers(c))) continue;
        if (e.kind == Kind::Exit) ending.push_back(e);
        if (e.kind == Kind::Enter) untold.push_back(e.a.Refers(c) ? e.b.Get() : e.a.Get());
        e.kind = Kind::Done;
    }
    auto it = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
        if (p.a != c && p.b != c) return false;
        const Collider* other = p.a == c ? p.b : p.a;
        // If a pair turned from trigger to solid and neither event was told yet, the old exit is
        // already in 'ending' and the new enter is in 'untold', so only the trigger exit goes out.
        if (std::find(untold.begin(), untold.end(), other) == untold.end())
            ending.push_back({Kind::Exit, p.trigger, p.a, p.b, 0, 0});
        return true;
    });
    pairs_.erase(it, pairs_.end());
    // The calls wait until both lists are settled and run from a local copy, because a callback
    // may enter Forget again and change pairs_ and events_.
    for (const Event& e : ending) Deliver(e);
}

// pairs_ holds plain pointers, so this must run before the collider's memory goes. Events are
// marked and not erased, since Update may be stepping through them by index.
void ContactTracker::Drop(const Collider* c) {
    for (std::size_t k = cursor_; k < events_.size(); ++k)
        if (events_[k].a.Refers(c) || events_[k].b.Refers(c)) events_[k].kind = Kind::Done;
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

Collision& ContactTracker::ScratchCollision() {
    // A callback can cause further calls while its listener still reads its Collision, so each
    // nesting depth fills its own. Holding them by pointer keeps their addresses when the vector
    // grows.
    auto depth = static_cast<std::size_t>(depth_);
    while (scratch_.size() <= depth) scratch_.push_back(std::make_unique<Collision>());
    return *scratch_[depth];
}

namespace {
bool HasListener(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->Components())
        if (ComponentCast<PhysicsListener>(c.get())) return true;
    return false;
}
}  // namespace

void ContactTracker::Tell(Collider* self, Collider* other, Kind kind, bool trigger, const Event* e, bool selfIsA) {
    GameObject* own = self->gameObject();
    Rigidbody* body = self->body_;
    // Stays null when the body sits on the collider's own object, which would otherwise be told
    // twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    // Most contacts (a car on the road) have nobody to tell; the collision is not even made.
    if (!HasListener(own) && !HasListener(bodyObject)) return;
    // Taken before any call, because a listener on the collider's object may destroy the body's
    // object.
    HandleBase bodyObjectHandle(bodyObject);

    const Collision* collision = nullptr;
    if (!trigger) {
        Collision& c = ScratchCollision();
        Rigidbody* otherBody = other->body_;
        c.collider = other;
        c.rigidbody = otherBody;
        c.gameObject = other->gameObject();
        c.transform = otherBody ? otherBody->transform() : other->transform();
        c.relativeVelocity = {};
        c.impulse = {};
        c.contacts.clear();
        if (kind != Kind::Exit) {
            // Stored normals point from b to a, so a gets them as they are and b gets them
            // reversed. With normal (0, 1, 0) and impulse 2, a is told (0, 2, 0) and b (0, -2, 0).
            float sign = selfIsA ? 1.0f : -1.0f;
            for (std::size_t k = e->firstPoint; k < e->firstPoint + e->pointCount && k < points_.size(); ++k) {
                const Point& p = points_[k];
                c.contacts.push_back({p.position, p.normal * sign, p.separation, Handle<Collider>(self),
                                      Handle<Collider>(other)});
                c.impulse += p.normal * (p.impulse * sign);
                if (k == e->firstPoint) c.relativeVelocity = p.relativeVelocity * sign;
            }
        }
        collision = &c;
    }
    ++depth_;
    TellObject(own, other, kind, trigger, collision);
    if (auto* bo = static_cast<GameObject*>(bodyObjectHandle.GetObject())) TellObject(bo, other, kind, trigger, collision);
    --depth_;
}

void ContactTracker::TellObject(GameObject* go, Collider* other, Kind kind, bool trigger, const Collision* collision) {
    if (!go || go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    HandleBase goAlive(go);
    HandleBase otherAlive(other);
    const auto& comps = go->Components();
    // Goes by index and reads the size on each pass, as a listener may add components and so
    // invalidate iterators.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* comp = comps[i].get();
        auto* listener = ComponentCast<PhysicsListener>(comp);
        if (!listener || comp->IsDestroyRequested()) continue;
        // Looked up again for each listener, since an earlier one may have destroyed the other
        // collider; the rest are then not told.
        Collider* o = static_cast<Collider*>(otherAlive.GetObject());
        if (!o) return;
        Guarded(CallbackName(trigger, static_cast<int>(kind)), comp, [&] {
            switch (kind) {
                case Kind::Enter:
                    trigger ? listener->OnTriggerEnter(o) : listener->OnCollisionEnter(*collision);
                    break;
                case Kind::Stay:
                    trigger ? listener->OnTriggerStay(o) : listener->OnCollisionStay(*collision);
                    break;
                case Kind::Exit:
                    trigger ? listener->OnTriggerExit(o) : listener->OnCollisionExit(*collision);
                    break;
                case Kind::Done:
                    break;
            }
        });
        // 'comps' belongs to the object, so this must be checked before the loop touches the list
        // again.
        if (!goAlive || go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    }
}

}  // namespace engine
