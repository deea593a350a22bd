// Trigger overlaps: enter, stay and exit to both sides, including a kinematic trigger carried by
// its transform over static triggers, radius changes, deactivation and destruction.

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "physics_scene.h"

namespace {
using namespace engine;
using physics_testing::ContactLog;
using physics_testing::PhysicsTest;

// Both helpers make trigger spheres; only Mover adds a body, and that is what lets a pair be
// noticed. The names matter, because ContactLog builds its entries from them: a zone that meets a
// Mover notes "Enter CameraCtrl".
class TriggerTest : public PhysicsTest {
protected:
    // A static trigger without a body, like a spawn point.
    GameObject* Zone(const std::string& name, Vector3 position, float radius = 1) {
        GameObject* go = Sphere(name, position, radius);
        go->GetComponent<SphereCollider>()->SetIsTrigger(true);
        return go;
    }
    // A kinematic trigger sphere moved by its transform, like the chase camera's.
    GameObject* Mover(Vector3 position, float radius = 1) {
        GameObject* go = Sphere("CameraCtrl", position, radius);
        go->GetComponent<SphereCollider>()->SetIsTrigger(true);
        Body(go, 1, true);
        return go;
    }
};

TEST_F(TriggerTest, AKinematicTriggerMovedByItsTransformEntersStaysAndLeavesStaticTriggers) {
    GameObject* point = Zone("SpawnPoint", {10, 0, 0});
    ContactLog* pointLog = Log(point);
    GameObject* camera = Mover({0, 0, 0});
    ContactLog* cameraLog = Log(camera);
    Steps(3);
    EXPECT_TRUE(pointLog->events.empty());

    // The spheres have radius 1 and touch below a distance of 2. They start 10 apart, and at x 9
    // only 1 remains.
    camera->transform()->SetPosition({9, 0, 0});
    Steps(1);
    // The whole list is compared, so the step that brings Enter must not bring a Stay as well. The
    // two steps after it bring one Stay each.
    EXPECT_EQ(pointLog->events, (std::vector<std::string>{"Enter CameraCtrl"}));
    EXPECT_EQ(cameraLog->events, (std::vector<std::string>{"Enter SpawnPoint"}));
    Steps(2);
    EXPECT_EQ(pointLog->Count("Stay CameraCtrl"), 2);

    // Leaving is noticed by the next step, and both sides hear of it once.
    camera->transform()->SetPosition({20, 0, 0});
    Steps(1);
    EXPECT_EQ(pointLog->events.back(), "Exit CameraCtrl");
    EXPECT_EQ(cameraLog->events.back(), "Exit SpawnPoint");
    pointLog->Clear();
    Steps(3);
    EXPECT_TRUE(pointLog->events.empty()) << "nothing once apart";
}

TEST_F(TriggerTest, TwoStaticTriggersNeverMeet) {
    GameObject* a = Zone("A", {0, 0, 0});
    // Only 0.5 apart, the two overlap from the start, so the silence comes from neither having a
    // body and not from distance.
    Zone("B", {0.5f, 0, 0});
    ContactLog* log = Log(a);
    Steps(3);
    EXPECT_TRUE(log->events.empty()) << "the usual engine needs a body on one side";
}

// The ball is solid and the zone is a trigger, so one fall yields both kinds of event: Enter, Stay
// and Exit from the zone, then a collision with the ground.
TEST_F(TriggerTest, AFallingBodyPassesThroughATriggerAndLandsOnTheGround) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* zone = Box("Zone", {0, 3, 0}, {4, 1, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    ContactLog* zoneLog = Log(zone);
    GameObject* ball = Sphere("Ball", {0, 6, 0});
    Body(ball);
    ContactLog* ballLog = Log(ball);
    // Two seconds: the ball needs about 1.1 s to fall 5.5 units, and it spends several steps
    // inside the zone on the way, so at least one Stay is certain.
    Steps(100);
    EXPECT_EQ(zoneLog->Count("Enter Ball"), 1);
    EXPECT_EQ(zoneLog->Count("Exit Ball"), 1);
    EXPECT_GE(zoneLog->Count("Stay Ball"), 1);
    EXPECT_EQ(ballLog->Count("Enter Zone"), 1);
    EXPECT_EQ(ballLog->Count("CollisionEnter Ground"), 1);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(TriggerTest, GrowingAndShrinkingTheRadiusEntersAndLeaves) {
    GameObject* point = Zone("SpawnPoint", {5, 0, 0});
    ContactLog* log = Log(point);
    GameObject* camera = Mover({0, 0, 0}, 1);
    auto* sphere = camera->GetComponent<SphereCollider>();
    Steps(2);
    EXPECT_TRUE(log->events.empty());
    // The point is 5 away with radius 1. Radius 6 reaches it (6 + 1 > 5), 7 still does, and 2 no
    // longer does (2 + 1 < 5).
    sphere->SetRadius(6);  // the large preset
    Steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"Enter CameraCtrl"}));
    sphere->SetRadius(7);
    // A changed radius must keep the running overlap: if the shape were treated as a new one, a
    // second Enter would appear here.
    Steps(1);
    EXPECT_EQ(log->events.back(), "Stay CameraCtrl") << "still inside after a change: no new enter";
    EXPECT_EQ(log->Count("Enter CameraCtrl"), 1);
    sphere->SetRadius(2);
    Steps(1);
    EXPECT_EQ(log->events.back(), "Exit CameraCtrl");
}

TEST_F(TriggerTest, ScaleChangesTheTriggerToo) {
    GameObject* point = Zone("SpawnPoint", {5, 0, 0});
    ContactLog* log = Log(point);
    GameObject* camera = Mover({0, 0, 0}, 1);
    Steps(1);
    // The radius stays 1 and the scale makes it 6, enough to reach the point 5 away.
    camera->transform()->SetLocalScale({6, 6, 6});
    Steps(1);
    EXPECT_EQ(log->Count("Enter CameraCtrl"), 1);
}

TEST_F(TriggerTest, DeactivatingEitherSideSendsExitToTheOther) {
    struct Case {
        const char* what;
        bool deactivateMover;
    };
    for (Case c : {Case{"mover deactivated", true}, Case{"point deactivated", false}}) {
        GameObject* point = Zone("SpawnPoint", {0, 0, 0});
        ContactLog* pointLog = Log(point);
        GameObject* camera = Mover({0.5f, 0, 0});
        ContactLog* cameraLog = Log(camera);
        Steps(1);
        ASSERT_EQ(pointLog->Count("Enter CameraCtrl"), 1) << c.what;

        GameObject* gone = c.deactivateMover ? camera : point;
        // The log on the other object, the one that stays active, since this test asks what the
        // remaining side is told.
        ContactLog* survivor = c.deactivateMover ? pointLog : cameraLog;
        const char* goneName = c.deactivateMover ? "Exit CameraCtrl" : "Exit SpawnPoint";
        // Exit is sent from inside SetActive: the log is read on the next line with no step in
        // between.
        gone->SetActive(false);
        EXPECT_EQ(survivor->events.back(), goneName) << c.what << ": at once";
        // Cleared so that the silence below, and the single Enter after reactivation, can't be
        // mixed up with the first meeting.
        survivor->Clear();
        Steps(2);
        EXPECT_TRUE(survivor->events.empty()) << c.what;

        gone->SetActive(true);
        Steps(1);
        EXPECT_EQ(survivor->Count(c.deactivateMover ? "Enter CameraCtrl" : "Enter SpawnPoint"), 1)
            << c.what << ": found again when active";
        // The next case builds its pair at the same places. Left alive, this pair would overlap
        // the new one and add Enters under the same names.
        DestroyImmediate(point);
        DestroyImmediate(camera);
    }
}

TEST_F(TriggerTest, DisablingTheColliderAloneEndsTheOverlapForBothSides) {
    GameObject* point = Zone("SpawnPoint", {0, 0, 0});
    ContactLog* pointLog = Log(point);
    GameObject* camera = Mover({0.5f, 0, 0});
    ContactLog* cameraLog = Log(camera);
    Steps(1);
    // Unlike deactivation, this leaves the object and its log active, so both logs can be checked,
    // again without a step.
    camera->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(pointLog->events.back(), "Exit CameraCtrl");
    EXPECT_EQ(cameraLog->events.back(), "Exit SpawnPoint") << "its object is still active, so it hears too";
}

TEST_F(TriggerTest, DestroyingEitherSideSendsExitWhileTheColliderStillExists) {
    GameObject* point = Zone("SpawnPoint", {0, 0, 0});
    ContactLog* pointLog = Log(point);
    GameObject* camera = Mover({0.5f, 0, 0});
    Steps(1);
    std::string otherName;
    // The entry is built from the collider's name during the callback, so a correct name shows
    // that the collider could still be read when Exit was sent. The rfind call with position 0 is
    // a test for the prefix "Exit".
    pointLog->onEvent = [&](const std::string& e) {
        if (e.rfind("Exit", 0) == 0) otherName = e;
    };
    Destroy(camera);
    // Destroy takes effect at the end of the frame, not at the call. With no physics step in this
    // short frame, the Exit must come from the destruction itself.
    Step(1, 0.001);  // destruction at the end of this frame, no physics step in it
    EXPECT_EQ(otherName, "Exit CameraCtrl");
    // Later steps must not report the same ending again.
    pointLog->Clear();
    Steps(2);
    EXPECT_TRUE(pointLog->events.empty());
}

TEST_F(TriggerTest, ACallbackThatDestroysAndMovesObjectsLeavesTheRestConsistent) {
    // The camera reaches three points at once; the first to hear destroys another point and the
    // camera moves away; nothing is told about a dead collider.
    GameObject* a = Zone("A", {0, 0, 0});
    GameObject* b = Zone("B", {0.2f, 0, 0});
    GameObject* c = Zone("C", {-0.2f, 0, 0});
    GameObject* camera = Mover({10, 0, 0});
    ContactLog* cameraLog = Log(camera);
    std::vector<ContactLog*> logs = {Log(a), Log(b), Log(c)};
    bool acted = false;
    for (ContactLog* l : logs) {
        // The log pointer is copied because the loop variable is gone when the callback runs; the
        // rest is taken by reference and outlives the steps below.
        l->onEvent = [&, l](const std::string& e) {
            // Only the first Enter acts. Without the guard the next point to hear would destroy
            // another one.
            if (acted || e != "Enter CameraCtrl") return;
            acted = true;
            // The victim is never the object whose callback is running, as that would destroy the
            // function in the middle of its own call. The counts below need B to be the victim,
            // which holds when A or C hears first.
            GameObject* victim = l->gameObject() == b ? c : b;
            // Removed at once, in the middle of the step's notifications. Its entry in logs is
            // then a dead pointer, so logs mustn't be read after this.
            DestroyImmediate(victim);
            camera->transform()->SetPosition({50, 0, 0});
        };
    }
    // This step runs with the camera out of reach at x 10, so the next one finds all three
    // overlaps together.
    Steps(1);
    camera->transform()->SetPosition({0, 0, 0});
    Steps(1);
    ASSERT_TRUE(acted);
    EXPECT_EQ(cameraLog->Count("Enter B") + cameraLog->Count("Exit B"), 0)
        << "B went before its enter was told: neither enter nor exit";
    // The camera was already sent to x 50 during the first callback, yet the Enters of the two
    // remaining points are still delivered in that step. Their Exits follow one step later.
    int enters = cameraLog->Count("Enter A") + cameraLog->Count("Enter C");
    EXPECT_EQ(enters, 2);
    Steps(1);
    int exits = cameraLog->Count("Exit A") + cameraLog->Count("Exit C");
    EXPECT_EQ(exits, 2) << "moved away: every overlap ended";
}

TEST_F(TriggerTest, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
    class Thrower : public Component, public PhysicsListener {
    public:
        // The function-local static registers the type on the first call only, however often it is
        // asked for.
        static const ComponentType& StaticType() {
            static const ComponentType& type =
                ComponentRegistry::Add("PhysicsTestThrower", &Component::StaticType(), FactoryOf<Thrower>(), {});
            return type;
        }
        const ComponentType& GetType() const override { return StaticType(); }
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("broken trigger"); }
    };
    GameObject* point = Zone("SpawnPoint", {0, 0, 0});
    point->AddComponent<Thrower>();
    // Both listeners sit on the same object, so an exception in one must not cost the other its
    // Enter.
    ContactLog* log = Log(point);
    Mover({0.5f, 0, 0});
    LogCapture capture;
    engine::Log::SetEchoToStderr(false);
    Steps(1);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains("broken trigger"));
    EXPECT_EQ(log->Count("Enter CameraCtrl"), 1);
}

TEST_F(TriggerTest, TriggersOnAChildOfABodyMoveWithItAndReportToTheBodysObject) {
    // The car has the body and the log but no collider; the trigger belongs to its child.
    GameObject* car = GameObject::Create("Car");
    GameObject* detector = Sphere("Detector", {0, 0, 0}, 1);
    detector->GetComponent<SphereCollider>()->SetIsTrigger(true);
    detector->transform()->SetParent(car->transform());
    Body(car, 1, true);
    ContactLog* carLog = Log(car);
    GameObject* point = Zone("SpawnPoint", {10, 0, 0});
    ContactLog* pointLog = Log(point);
    Steps(1);
    // Only the car is moved. The detector goes along to 9.5, which is 0.5 from the point.
    car->transform()->SetPosition({9.5f, 0, 0});
    Steps(1);
    // The event is delivered to the object with the body, although the collider that met the point
    // is on the child.
    EXPECT_EQ(carLog->Count("Enter SpawnPoint"), 1);
    EXPECT_EQ(pointLog->Count("Enter Detector"), 1) << "the other side hears of the collider itself";
}

}  // namespace
