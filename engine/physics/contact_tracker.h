#pragma once
// Turns the contact manifolds Bullet keeps into enter, stay and exit calls: after each step the
// touching collider pairs are compared with the last step's, and the differences go out to both
// sides' listeners. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/physics/collision.h"

namespace engine {

class Collider;
class GameObject;

class ContactTracker {
public:
    ContactTracker() = default;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // Reads the manifolds after a step and sends the calls. Callbacks may destroy, deactivate or
    // move anything.
    void Update(btDispatcher& dispatcher);
    // 'c' leaves the world: the pairs it is in end now, with exit calls to the sides still there.
    void Forget(Collider* c);
    // 'c' is being freed: its pairs are dropped without calls.
    void Drop(const Collider* c);

private:
    enum class Kind { Enter, Stay, Exit, Done };
    struct Point {
        std::int64_t keyA, keyB;
        Collider* a;
        Collider* b;
        Vector3 position, normal;  // normal points from b towards a
        float separation;
        float impulse;
        Vector3 relativeVelocity;  // b's velocity minus a's at the point, before the step
    };
    struct Pair {
        std::int64_t keyA, keyB;
        Collider* a;
        Collider* b;
        bool trigger;
        std::size_t firstPoint, pointCount;
    };
    struct Event {
        Kind kind;
        bool trigger;
        Handle<Collider> a, b;
        std::size_t firstPoint, pointCount;
    };

    void Gather(btDispatcher& dispatcher);
    void Deliver(const Event& e);
    // Calls one side: 'self' hears about 'other'.
    void Tell(Collider* self, Collider* other, Kind kind, bool trigger, const Event* e, bool selfIsA);
    void TellObject(GameObject* go, Collider* other, Kind kind, bool trigger, const Collision* collision);
    Collision& ScratchCollision();

    std::vector<Point> points_;
    std::vector<Pair> pairs_;  // touching now, sorted by keys
    std::vector<Pair> next_;
    std::vector<Event> events_;
    std::size_t cursor_ = 0;  // next event to deliver
    std::vector<std::unique_ptr<Collision>> scratch_;  // one per nesting depth
    int depth_ = 0;
};

}  // namespace engine
