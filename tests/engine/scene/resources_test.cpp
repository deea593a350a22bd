/*
 * Loads templates from temporary files and checks the copies that Instantiate makes of them and of
 * live objects. Resources::Load reads and caches a template, and Instantiate then builds a new
 * object tree from it on each call. The turret component carries handles to objects inside and
 * outside the copied tree, because those need different treatment: the first must point into the
 * copy, the second stay as they are. Placement, naming and the errors for bad files are covered
 * along the way.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "temp_assets.h"

namespace {
using namespace engine;

// Its three handles cover the cases a copy must tell apart. What VisitFields lists is what is
// copied or read from a file; awakes and barrelSeenInAwake are left out and so describe the new
// object alone.
class CopyTurret : public Component {
    ENGINE_COMPONENT(CopyTurret)
public:
    float range = 5;
    std::string label;
    Handle<GameObject> barrel;        // inside the copy
    Handle<CopyTurret> partner;       // a component, inside or outside
    Handle<GameObject> world;         // outside the copy
    int awakes = 0;
    bool barrelSeenInAwake = false;

    void VisitFields(FieldVisitor& v) override {
        v.Field("range", range);
        v.Field("label", label);
        v.Field("barrel", barrel);
        v.Field("partner", partner);
        v.Field("world", world);
    }
    void Awake() override {
        ++awakes;
        // Noted here because a check after Instantiate could not tell whether the handle was set
        // before Awake or later.
        barrelSeenInAwake = static_cast<bool>(barrel);
    }
};
ENGINE_REGISTER_COMPONENT(CopyTurret, "CopyTurret", engine::Component)

class ResourcesTest : public TempAssetsFixture {
protected:
};

TEST_F(ResourcesTest, LoadingAMissingOrDamagedTemplateLogsAndGivesNull) {
    // Template returns the path of the file it wrote, which the error must name. The JSON breaks
    // off in the middle.
    std::string damaged = assets->Template("Damaged", R"({"name": "x", )");
    // A template must have a single root, so a file with two is refused even though its JSON is
    // valid.
    std::string twoObjects = assets->Template("Two", R"({"objects": [{"name": "a"}, {"name": "b"}]})");
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
    EXPECT_EQ(Resources::Load("Damaged"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, damaged));
    EXPECT_EQ(Resources::Load("Two"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, twoObjects));
    // The name climbs out of the template folder and is refused like a missing one.
    EXPECT_EQ(Resources::Load("../scenes/Cover"), nullptr);
    // The cast picks the overload that takes a pointer, which answers null with null and an error.
    EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    Log::SetEchoToStderr(true);
    // One error for each of the five failures above, so none is silent and none is reported twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_FALSE(Resources::Exists("Missing"));
}

TEST_F(ResourcesTest, InstantiatingATemplateBuildsAFreshCopyEachTime) {
    // The barrel field refers to id 2, which appears later in the file as a child, so references
    // have to be resolved once the whole tree exists.
    assets->Template("Turret", R"({"objects": [{"id": 1, "name": "Turret", "components": [
        {"type": "CopyTurret", "fields": {"range": 40, "label": "t", "barrel": {"object": 2}}}],
        "children": [{"id": 2, "name": "Barrel", "position": [0, 0, 2]}]}]})");
    auto t = Resources::Load("Turret");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Resources::Load("Turret"), t);  // cached

    GameObject* a = Instantiate(*t, Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
    GameObject* b = Instantiate(*t);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Turret(Clone)");
    EXPECT_EQ(a->sceneHandle(), SceneManager::GetActiveScene().handle);
    auto* ta = a->GetComponent<CopyTurret>();
    auto* tb = b->GetComponent<CopyTurret>();
    EXPECT_FLOAT_EQ(ta->range, 40);
    // Each copy must point at its own barrel. If ids were resolved once for the template, both
    // would share one.
    EXPECT_EQ(ta->barrel.Get(), a->transform()->Find("Barrel")->gameObject());
    EXPECT_EQ(tb->barrel.Get(), b->transform()->Find("Barrel")->gameObject());
    EXPECT_TRUE(ta->barrelSeenInAwake);
    // The template was loaded before, yet the component of the copy wakes exactly once.
    EXPECT_EQ(ta->awakes, 1);
    Vector3 barrel = ta->barrel->transform()->position();
    // The barrel sits 2 ahead on z. Turning the root by 90 degrees about y swings that onto x, so
    // it stands at 10 + 2 = 12 with z at 0.
    EXPECT_NEAR(barrel.x, 12, 1e-4f);
    EXPECT_NEAR(barrel.z, 0, 1e-4f);

    GameObject* holder = GameObject::Create("Holder");
    GameObject* c = Instantiate(*t, holder->transform());
    EXPECT_EQ(c->transform()->parent(), holder->transform());
}

TEST_F(ResourcesTest, ATemplateWithANameOfTheWrongKindStillCopiesAndSaysSo) {
    // This file is a bare object without an "objects" list, a form that templates may also take.
    std::string path = assets->Template("Odd", R"({"name": 5, "components": [{"type": "CopyTurret"}]})");
    auto t = Resources::Load("Odd");
    ASSERT_NE(t, nullptr);
    // Capturing starts after the load, so the single error counted below comes from making the
    // copy.
    LogCapture log;
    Log::SetEchoToStderr(false);
    GameObject* copy = Instantiate(*t);
    Log::SetEchoToStderr(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Odd(Clone)");  // named after the file instead
    EXPECT_NE(copy->GetComponent<CopyTurret>(), nullptr);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(path));
    EXPECT_TRUE(log.Contains("'name'"));
}

TEST_F(ResourcesTest, CopyingALiveObjectRemapsReferencesInsideAndKeepsOnesOutside) {
    GameObject* outside = GameObject::Create("Outside");
    auto* outsider = outside->AddComponent<CopyTurret>();
    GameObject* root = GameObject::Create("Gun");
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->transform()->SetParent(root->transform());
    barrel->transform()->SetLocalPosition({0, 0, 3});
    // The inactive state of a child has to be carried over as well, and such a child must still be
    // copied.
    barrel->SetActive(false);
    root->SetTag("Player");
    root->SetLayer(9);
    auto* first = root->AddComponent<CopyTurret>();
    auto* second = root->AddComponent<CopyTurret>();
    first->range = 77;  // changed after creation: the copy takes the live value
    first->label = "first";
    second->label = "second";
    first->barrel = barrel;
    // Both turrets share one type and one object, so the copy has to find the partner by its place
    // among them. Going by type alone would make first its own partner.
    first->partner = second;  // the second of two of the same type
    first->world = outside;
    // This component lives outside the copied tree, so its handle must go on pointing at the
    // original.
    second->partner = outsider;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Gun(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 9);
    auto turrets = copy->GetComponents<CopyTurret>();
    ASSERT_EQ(turrets.size(), 2u);
    // Relies on GetComponents giving the components in the order in which they were added.
    CopyTurret* cFirst = turrets[0];
    CopyTurret* cSecond = turrets[1];
    EXPECT_FLOAT_EQ(cFirst->range, 77);
    EXPECT_EQ(cFirst->label, "first");

    GameObject* copiedBarrel = copy->transform()->Find("Barrel")->gameObject();
    EXPECT_NE(copiedBarrel, barrel);
    EXPECT_FALSE(copiedBarrel->activeSelf());
    EXPECT_EQ(cFirst->barrel.Get(), copiedBarrel);
    EXPECT_EQ(cFirst->partner.Get(), cSecond);
    EXPECT_EQ(cFirst->world.Get(), outside);
    EXPECT_EQ(cSecond->partner.Get(), outsider);
    // The original is untouched.
    EXPECT_EQ(first->barrel.Get(), barrel);
    // Remapping must write to the copy alone; the handles of the source still point at its own
    // parts.
    EXPECT_EQ(first->partner.Get(), second);
}

TEST_F(ResourcesTest, ACopyOfAChildStandsWhereTheOriginalStandsInTheWorld) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent's turn of 90 degrees swings the child's local z of 5 onto the world's x, so the
    // child stands at 100 + 5 = 105 with z at 0.
    parent->transform()->SetPosition({100, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 5});

    // With no parent given, the copy has no one to inherit that placement from. Taking over the
    // local values would put it at (0, 0, 5).
    GameObject* loose = Instantiate(child);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    Vector3 p = loose->transform()->position();
    EXPECT_NEAR(p.x, 105, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(loose->transform()->rotation(), child->transform()->rotation()), 0, 0.01f);

    // Under a parent the local placement is kept.
    GameObject* holder = GameObject::Create("Holder");
    // The holder stands elsewhere than the first parent, so this copy does not share the world
    // position of the original.
    GameObject* held = Instantiate(child, holder->transform());
    EXPECT_EQ(held->transform()->localPosition(), Vector3(0, 0, 5));
}

}  // namespace
