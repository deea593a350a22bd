/*
 * Owns the Bullet world and keeps it in step with the registered Rigidbody and Collider
 * components. A solid collider under a registered body becomes a child of that body's compound
 * shape; other colliders, including triggers on bodies, get a collision object of their own.
 * Change counts on transforms tell outside edits from the world's own writes. Step passes edits to
 * Bullet, runs the wheels, simulates, writes poses back and then updates the contacts, in that
 * order.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/runtime/engine_loop.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/wheel_physics.h"

namespace engine {
namespace {
// Metres a kinematic body may be moved by its transform in one step and still sweep (100 m/s at
// the default step); a longer move is a teleport.
constexpr btScalar kLongestSweep = 2;

// Null until PhysicsWorld::Get makes the world and null again after Drop, so callers of Current
// have to test for it.
std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

// Forgotten between sessions, after the world has emptied itself.
[[maybe_unused]] const bool dropsAtShutdown =
    (EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown,
                         [](const EngineLoop::HookContext&) {
                             PhysicsWorld::Drop();
                             PhysicsSettings::Get().Reset();
                         }),
     true);

// One half of a broadphase pair. For a body's compound the collider stays null and body is set; a
// trigger on a body has both.
struct PairSide {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    bool trigger = false;
    int layer = 0;
};

bool Describe(const btCollisionObject* o, PairSide& side) {
    if (o->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body)) {
        auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
        if (!rb || !PhysicsWorld::ColliderOf(o, 0)) return false;  // a body without solids touches nothing
        side.body = rb;
        // The whole compound is matched by the layer of the body's own object. Queries differ:
        // QueryFilter::Resolve uses the layer of the single collider hit.
        side.layer = rb->gameObject()->layer();
        return true;
    }
    if (o->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider)) {
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (!c) return false;
        side.collider = c;
        side.body = c->attachedRigidbody();
        side.trigger = c->isTrigger();
        side.layer = c->gameObject()->layer();
        return true;
    }
    return false;
}

// Which pairs Bullet looks at: the layer matrix, and the usual engine's rules (a trigger needs a
// body on one side; solid contact needs a dynamic body on one side; a body never meets itself).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        PairSide a, b;
        if (!Describe(static_cast<const btCollisionObject*>(p0->m_clientObject), a) ||
            !Describe(static_cast<const btCollisionObject*>(p1->m_clientObject), b))
            return false;
        // Two static colliders both have a null body, so the null test keeps them from counting as
        // one body; the rules below turn them away instead.
        if (a.body && a.body == b.body) return false;
        if (!PhysicsSettings::Get().LayersCollide(a.layer, b.layer)) return false;
        if (a.trigger || b.trigger) return a.body || b.body;
        auto dynamic = [](const PairSide& s) { return s.body && !s.body->isKinematic(); };
        return dynamic(a) || dynamic(b);
    }
};

// The nearest Rigidbody going up from the collider's own object decides. If that one is disabled
// the search ends with null and does not go on to a body further up.
Rigidbody* FindBody(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb->isActiveAndEnabled() ? rb : nullptr;
    }
    return nullptr;
}

}  // namespace

template <typename T>
void PhysicsWorld::RegistryAdd(std::vector<T*>& list, T* item) {
    // The item remembers its slot, so RegistryRemove needs no search.
    item->registryIndex_ = list.size();
    list.push_back(item);
}

template <typename T>
void PhysicsWorld::RegistryRemove(std::vector<T*>& list, T* item) {
    std::size_t i = item->registryIndex_;
    if (i >= list.size() || list[i] != item) return;
    // The last item fills the gap, so removal changes the order: taking A from [A, B, C] leaves
    // [C, B]. Loops that remove or rebuild items while walking a list must allow for this.
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
}

PhysicsWorld& PhysicsWorld::Get() {
    auto& w = Instance();
    if (!w) {
        w.reset(new PhysicsWorld());
        EngineLoop::physicsStep = [](float dt) {
            // The world is looked up at the time of the call, so the hook does nothing after Drop
            // instead of using a deleted world.
            if (PhysicsWorld* world = Current()) world->Step(dt);
        };
    }
    return *w;
}

// A rigid body needs some shape even without solids. This one is shared by such bodies, and
// Describe keeps them out of all pairs.
btCollisionShape* PhysicsWorld::EmptyBodyShape() {
    static btSphereShape shape(0.05f);
    return &shape;
}

PhysicsWorld* PhysicsWorld::Current() { return Instance().get(); }

void PhysicsWorld::Drop() { Instance().reset(); }

PhysicsWorld::PhysicsWorld() {
    // Bullet keeps raw pointers to these parts and does not own them, so they are made before the
    // world and must outlive it.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(PhysicsSettings::Get().gravity));
    // Static colliders are updated by hand when their transforms move.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered lets go of the world without callbacks.
    for (Rigidbody* b : bodies_) {
        world_->removeRigidBody(b->body_.get());
        // Clearing the flag makes a later RemoveBody or RemoveCollider for this component return
        // at once, even on a new world.
        b->registered_ = false;
        b->solids_.clear();
    }
    for (Collider* c : colliders_) {
        // The broadphase handle tells whether the object is in the world; solids inside a compound
        // have no standalone object there.
        if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
        c->registered_ = false;
        c->body_ = nullptr;
    }
}

btTransform PhysicsWorld::ColliderPose(const Collider* c) {
    const Transform* t = c->transform();
    return ToBt(t->TransformPoint(c->ShapeCenter()), t->rotation());
}

// Bullet treats a body's origin as its centre of mass, so children are placed relative to that
// point: with the centre at (0, 1, 0), a collider at (0, 3, 0) in the body's frame becomes a child
// at (0, 2, 0).
btTransform PhysicsWorld::CompoundChildPose(const Rigidbody* b, const Collider* c) {
    const Transform* t = b->transform();
    btTransform shift(btQuaternion::getIdentity(), -ToBt(b->centerOfMass_));
    return shift * (ToBt(t->position(), t->rotation()).inverse() * ColliderPose(c));
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider))
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body)) {
        auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
        if (!rb || rb->solids_.empty()) return nullptr;
        // Without a usable child number the first solid stands for the body. The lookup below
        // relies on solids_ having the same order as the compound's children.
        if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= rb->solids_.size()) return rb->solids_.front();
        return rb->solids_[static_cast<std::size_t>(childIndex)];
    }
    return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Body))
        return static_cast<Rigidbody*>(object->getUserPointer());
    if (object->getUserIndex() == static_cast<int>(PhysicsObjectKind::Collider)) {
        auto* c = static_cast<Collider*>(object->getUserPointer());
        return c ? c->attachedRigidbody() : nullptr;
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->registered_) return;
    c->registered_ = true;
    RegistryAdd(colliders_, c);
    c->body_ = FindBody(c);
    // The body may be active but not registered yet. The collider then starts out static, and
    // AddBody takes it over later.
    if (c->body_ && !c->body_->registered_) c->body_ = nullptr;
    Transform* t = c->transform();
    // Change count and scale are stored before the early returns, so SyncBeforeStep has a starting
    // point for colliders without a shape too.
    c->syncedChange_ = t->changeCount();
    c->shapeScale_ = t->lossyScale();
    if (c->wheel_) wheels_.push_back(c);
    if (!c->HasShape()) return;
    c->shape_ = c->CreateShape(c->shapeScale_);
    if (!c->shape_) return;
    // Collision flags belong to a whole collision object, so a trigger cannot be a child of a
    // solid compound and is added on its own.
    if (c->body_ && !c->isTrigger()) {
        c->body_->solids_.push_back(c);
        BuildCompound(c->body_);
    } else {
        AddStandalone(c);
    }
}

void PhysicsWorld::AddStandalone(Collider* c) {
    // An existing object is reused, as Refilter calls this again for one it has just taken out.
    if (!c->object_) c->object_ = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    o->setUserIndex(static_cast<int>(PhysicsObjectKind::Collider));
    // ColliderOf, BodyOf and the pair filter find their way back to the component through this
    // pointer, and the user index says which type it points to.
    o->setUserPointer(c);
    o->setWorldTransform(ColliderPose(c));
    o->setFriction(c->material_.dynamicFriction);
    o->setRestitution(c->material_.bounciness);
    int flags = c->isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger on a body is kinematic because SyncBeforeStep moves it along with its transform.
    flags |= c->body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o->setCollisionFlags(flags);
    // Moving triggers stay awake so they meet static ones; static shapes sleep and are updated by hand.
    o->forceActivationState(c->body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_->addCollisionObject(o);
}

// Takes the collider out of the world and out of its body's compound. Removal::Rebuild leaves the
// contact records alone, because the callers that use it add the collider back straight away.
void PhysicsWorld::RemoveCollider(Collider* c, Removal how) {
    if (!c->registered_) return;
    c->registered_ = false;
    RegistryRemove(colliders_, c);
    if (c->wheel_) std::erase(wheels_, c);
    if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
    if (Rigidbody* b = c->body_) {
        auto it = std::find(b->solids_.begin(), b->solids_.end(), c);
        if (it != b->solids_.end()) {
            b->solids_.erase(it);
            if (b->registered_) BuildCompound(b);
        }
    }
    c->body_ = nullptr;
    // The compound refers to child shapes by raw pointer, so the shape is freed after
    // BuildCompound has made a compound without it.
    c->shape_.reset();
    // Last, as the callbacks may change anything.
    if (how == Removal::Notify) contacts_.Forget(c);
    if (how == Removal::Silent) contacts_.Drop(c);
}

void PhysicsWorld::RebuildCollider(Collider* c) {
    if (!c->registered_) return;
    RemoveCollider(c, Removal::Rebuild);
    AddCollider(c);
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->registered_) return;
    // Set before the colliders are visited, since AddCollider attaches to registered bodies only.
    b->registered_ = true;
    RegistryAdd(bodies_, b);
    b->syncedChange_ = b->transform()->changeCount();
    BuildCompound(b);
    // Colliders below that were static (or belonged to a body further up) now move with this one.
    for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>()) {
        // The FindBody test leaves alone colliders that have a nearer body of their own further
        // down.
        if (!c->registered_ || c->body_ == b || FindBody(c) != b) continue;
        RemoveCollider(c, Removal::Rebuild);
        AddCollider(c);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (!b->registered_) return;
    b->registered_ = false;
    RegistryRemove(bodies_, b);
    if (b->body_->isInWorld()) world_->removeRigidBody(b->body_.get());
    // Collected first, because removing and adding colliders reorders colliders_ during the walk.
    std::vector<Collider*> attached;
    for (Collider* c : colliders_)
        if (c->body_ == b) attached.push_back(c);
    // Emptied up front so that RemoveCollider finds nothing to erase in it. The compound still
    // points to the old shapes, but the body has already left the Bullet world.
    b->solids_.clear();
    for (Collider* c : attached) {
        GameObject* go = c->gameObject();
        // Colliders that are still active come back as static ones, as this body no longer counts
        // as registered; the others are removed with notification.
        bool stays = c->enabled() && go->activeInHierarchy() && !go->IsDestroyRequested();
        RemoveCollider(c, stays ? Removal::Rebuild : Removal::Notify);
        if (stays) AddCollider(c);
    }
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    if (b->registered_) BuildCompound(b);
}

// Rebuilds the body's shape, mass, pose and flags from solids_. The body leaves the world and is
// added again, which also makes its broadphase pairs form anew; Refilter depends on that.
void PhysicsWorld::BuildCompound(Rigidbody* b) {
    btRigidBody* body = b->body_.get();
    if (body->isInWorld()) world_->removeRigidBody(body);

    Transform* t = b->transform();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->solids_.size()));
    // Worked out before the children are added, because CompoundChildPose subtracts it.
    if (b->automaticCenterOfMass_) b->centerOfMass_ = AutomaticCenterOfMass(b);
    for (Collider* c : b->solids_) compound->addChildShape(CompoundChildPose(b, c), c->shape_.get());

    body->setCollisionShape(b->solids_.empty() ? EmptyBodyShape() : static_cast<btCollisionShape*>(compound.get()));
    b->compound_ = std::move(compound);  // after the body lets go of the old one
    if (!b->solids_.empty()) {
        // Bullet keeps one friction and one restitution value per body, so the first solid's
        // material speaks for the whole compound.
        body->setFriction(b->solids_.front()->material_.dynamicFriction);
        body->setRestitution(b->solids_.front()->material_.bounciness);
    }
    b->ApplyMassProperties();
    b->SetBodyPose(t->position(), t->rotation());
    // Bullet takes a kinematic body's speed from the difference between these two poses; making
    // them equal keeps a rebuild from looking like motion.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    b->ApplyFlags();
    world_->addRigidBody(body);
    // Adding a body gives it the world's gravity, so this has to come after addRigidBody.
    if (!b->useGravity_) body->setGravity(btVector3(0, 0, 0));
    // Every pose this step starts from is current now.
    for (Collider* c : b->solids_) c->syncedChange_ = c->transform()->changeCount();
}

// Averages the centres of the solids' bounding boxes in the body's frame, weighted by box volume:
// volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. Boxes stand in for the real shapes, so
// a thin slanted shape weighs more than its own volume.
Vector3 PhysicsWorld::AutomaticCenterOfMass(const Rigidbody* b) {
    Transform* t = b->transform();
    btTransform toLocal = ToBt(t->position(), t->rotation()).inverse();
    btVector3 weighted(0, 0, 0);
    btScalar volume = 0;
    for (const Collider* c : b->solids_) {
        btVector3 lo, hi;
        c->shape_->getAabb(toLocal * ColliderPose(c), lo, hi);
        btVector3 size = hi - lo;
        // The lower bound lets flat shapes count a little and keeps the total above zero once
        // there is a solid.
        btScalar v = std::max(size.x() * size.y() * size.z(), btScalar(1e-6));
        weighted += (lo + hi) * 0.5f * v;
        volume += v;
    }
    return volume > 0 ? FromBt(weighted / volume) : Vector3{};
}

// Moves the centre of mass of a registered body without a rebuild: children, mass, pose and
// velocity are adjusted so that the object stays where it is. For an unregistered body the value
// is just stored.
void PhysicsWorld::SetCenterOfMass(Rigidbody* b, Vector3 local) {
    Vector3 old = b->centerOfMass_;
    if (!b->registered_) {
        b->centerOfMass_ = local;
        return;
    }
    if ((local - old).SqrMagnitude() < 1e-12f) return;
    // Read while the old centre is still in place, so that SetBodyPose below can put the object
    // back in the same spot around the new one.
    Vector3 position = b->position();
    Quaternion rotation = b->rotation();
    btRigidBody* body = b->body_.get();
    btVector3 w = body->getAngularVelocity();
    btVector3 v = body->getLinearVelocity();
    // Children shift opposite to the centre: moving it from (0, 0, 0) to (0, 1, 0) takes a child
    // at (0, 3, 0) to (0, 2, 0).
    btTransform shift(btQuaternion::getIdentity(), ToBt(old) - ToBt(local));
    int n = b->compound_->getNumChildShapes();
    for (int i = 0; i < n; ++i)
        b->compound_->updateChildTransform(i, shift * b->compound_->getChildTransform(i), i == n - 1);
    b->centerOfMass_ = local;
    b->ApplyMassProperties();
    b->SetBodyPose(position, rotation);
    if (!b->isKinematic_) {
        body->setInterpolationWorldTransform(body->getWorldTransform());
        // The new centre moves as that point of the body did.
        body->setLinearVelocity(v + w.cross(ToBt(rotation * (local - old))));
    }
    world_->updateSingleAabb(body);
}

void PhysicsWorld::Refilter() {
    // Pairs are filtered when they form, so every object goes out and comes back in.
    for (Rigidbody* b : bodies_) BuildCompound(b);
    for (Collider* c : colliders_) {
        // Solids inside a compound are skipped here, since rebuilding their bodies has covered
        // them.
        if (!c->object_ || !c->object_->getBroadphaseHandle()) continue;
        world_->removeCollisionObject(c->object_.get());
        AddStandalone(c);
    }
}

void PhysicsWorld::SetBodyFromTransform(Rigidbody* b) {
    Transform* t = b->transform();
    btRigidBody* body = b->body_.get();
    const btVector3 before = body->getWorldTransform().getOrigin();
    b->SetBodyPose(t->position(), t->rotation());
    // A kinematic body keeps its last pose as the start of the move so it pushes what it sweeps;
    // a jump further than a car drives in a step is a teleport and must not turn into a speed.
    const bool teleport = (body->getWorldTransform().getOrigin() - before).length() > kLongestSweep;
    if (!b->isKinematic_ || teleport) body->setInterpolationWorldTransform(body->getWorldTransform());
    // A sleeping body would otherwise hang at its new place without falling or reacting.
    if (!b->isKinematic_) body->activate(true);
    world_->updateSingleAabb(body);
    b->syncedChange_ = t->changeCount();
}

// Passes transform edits and requested moves to Bullet. Bodies go first, and within a body a
// requested move is applied after a transform edit, so the move wins.
void PhysicsWorld::SyncBeforeStep() {
    for (Rigidbody* b : bodies_) {
        Transform* t = b->transform();
        if (t->changeCount() != b->syncedChange_) SetBodyFromTransform(b);
        if (b->hasMovePosition_ || b->hasMoveRotation_) {
            btTransform pose = b->body_->getWorldTransform();
            // A request for just one of position and rotation keeps the body's current value for
            // the other.
            Quaternion q = b->hasMoveRotation_ ? b->moveRotation_ : FromBt(pose.getRotation());
            Vector3 p = b->hasMovePosition_ ? b->movePosition_ : b->position();
            b->SetBodyPose(p, q);
            // A dynamic body is simply placed. A kinematic one keeps its old pose as the start of
            // the move, which gives it a speed to push with.
            if (!b->isKinematic_) b->body_->setInterpolationWorldTransform(b->body_->getWorldTransform());
            b->body_->activate(true);
        }
        // Taken after the moves and before the solver runs, so these hold the velocities the body
        // brings into the step.
        b->preStepVelocity_ = b->velocity();
        b->preStepAngularVelocity_ = b->angularVelocity();
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Transform* t = c->transform();
        if (t->changeCount() == c->syncedChange_) continue;
        c->syncedChange_ = t->changeCount();
        if (!c->shape_) continue;
        // Scale is baked into the shape, so a new scale needs a new shape and not just a new pose.
        if (Vector3 scale = t->lossyScale(); scale != c->shapeScale_) {
            RebuildCollider(c);
            // With A rescaled, [A, B, C] becomes [C, B, A], so slot 0 must be looked at again for
            // C. At i = 0 the unsigned value wraps and the loop's increment brings it back to 0.
            // The rebuilt collider is passed over later because its change count is up to date.
            --i;  // the last collider took this place
            continue;
        }
        if (c->object_ && c->object_->getBroadphaseHandle()) {
            c->object_->setWorldTransform(ColliderPose(c));
            world_->updateSingleAabb(c->object_.get());
        } else if (Rigidbody* b = c->body_) {
            // A solid collider moved within its body.
            auto it = std::find(b->solids_.begin(), b->solids_.end(), c);
            if (it == b->solids_.end()) continue;
            int index = static_cast<int>(it - b->solids_.begin());
            btTransform shifted = CompoundChildPose(b, c);
            const btTransform& current = b->compound_->getChildTransform(index);
            // A child's count also changes when the body as a whole was moved; its place within
            // the body is then the same, and the compound is left alone. The squared limit 1e-10
            // stands for a distance of 1e-5.
            if ((current.getOrigin() - shifted.getOrigin()).length2() > 1e-10f ||
                !(current.getBasis() == shifted.getBasis()))
                b->compound_->updateChildTransform(index, shifted);
        }
    }
}

void PhysicsWorld::WriteBackAfterStep() {
    for (Rigidbody* b : bodies_) {
        btRigidBody* body = b->body_.get();
        bool moved = b->hasMovePosition_ || b->hasMoveRotation_;
        // Move requests last for one step and are cleared before the early exits, so they do not
        // carry over for bodies skipped below.
        b->hasMovePosition_ = b->hasMoveRotation_ = false;
        // The transform leads a kinematic body, so there is nothing to write back unless a move
        // was requested.
        if (b->isKinematic_ && !moved) continue;
        if (!b->isKinematic_ && !body->isActive()) continue;
        if (!b->isKinematic_) {
            btVector3 w = body->getAngularVelocity();
            btScalar max = b->maxAngularVelocity_;
            // Scaling the whole vector keeps the axis: with a limit of 7, a spin of length 14 is
            // halved.
            if (w.length2() > max * max) body->setAngularVelocity(w * (max / w.length()));
        }
        Transform* t = b->transform();
        t->SetPositionAndRotation(b->position(), b->rotation());
        // Without storing the new counts, the next SyncBeforeStep would take this write for an
        // outside edit and reset the body from its transform. Triggers on the body are not in
        // solids_, so their counts stay behind and the next sync moves them along.
        b->syncedChange_ = t->changeCount();
        for (Collider* c : b->solids_) c->syncedChange_ = c->transform()->changeCount();
    }
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    btVector3 g = ToBt(PhysicsSettings::Get().gravity);
    if (world_->getGravity() != g) {
        // Bullet hands a new world gravity on to its bodies, so those that opted out have to be
        // set back to zero.
        world_->setGravity(g);
        for (Rigidbody* b : bodies_)
            if (!b->useGravity_) b->body_->setGravity(btVector3(0, 0, 0));
    }
    SyncBeforeStep();
    // Wheels run after the sync, to work with current poses, and before the simulation, so that
    // their effect on the bodies counts in this step.
    WheelPhysics::UpdateSprungMasses(wheels_);
    for (Collider* w : wheels_) WheelPhysics::Step(static_cast<WheelCollider&>(*w), *world_, dt);
    // With zero substeps Bullet advances by exactly dt in one go, without saving up or
    // interpolating time.
    world_->stepSimulation(dt, 0, dt);
    WriteBackAfterStep();
    // Runs after the poses are written back, so code that reacts to contacts reads the transforms
    // of the finished step.
    contacts_.Update(*dispatcher_);
}

}  // namespace engine
