/*
 * Builds small sets of game objects and checks which of them the searches return: by component
 * type over the loaded scenes, by name, by tag, and up or down the parent chain. Two empty
 * component types, one derived from the other, serve as search targets, so a search for the base
 * must also return the derived one. Most cases turn on activity, which an object can lose through
 * its own flag or through a parent. The last test covers the range of layer numbers.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

class FindVehicle : public Component {
    ENGINE_COMPONENT(FindVehicle)
};
ENGINE_REGISTER_COMPONENT(FindVehicle, "FindVehicle", engine::Component)

class FindPoliceCar : public FindVehicle {
    ENGINE_COMPONENT(FindPoliceCar)
};
// Registered under its direct base, FindVehicle, and not under Component. The tests below expect a
// search for the base, by type or by name, to return this type too.
ENGINE_REGISTER_COMPONENT(FindPoliceCar, "FindPoliceCar", FindVehicle)

class GameObjectTest : public testing_support::EngineFixture {};

TEST_F(GameObjectTest, FindObjectsOfTypeSeesActiveObjectsOfEveryLoadedSceneAndSubclasses) {
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<FindVehicle>();
    Scene second = SceneManager::CreateScene("Second");
    SceneManager::SetActiveScene(second);
    GameObject* police = GameObject::Create("Police");
    auto* car = police->AddComponent<FindPoliceCar>();
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<FindVehicle>();
    // An object marked to survive scene loads must still turn up in the search.
    DontDestroyOnLoad(kept);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<FindVehicle>();
    hidden->SetActive(false);
    GameObject* disabled = GameObject::Create("Disabled");
    // Only the component is switched off. Its object stays active, and that is what the search
    // goes by, so this one is counted.
    disabled->AddComponent<FindVehicle>()->SetEnabled(false);

    EXPECT_EQ(police->sceneHandle(), second.handle);
    // The four sit on Plain, Police, Kept and Disabled.
    EXPECT_EQ(FindObjectsOfType<FindVehicle>().size(), 4u);  // the inactive object's is left out
    EXPECT_EQ(FindObjectOfType<FindPoliceCar>(), car);
    EXPECT_EQ(FindObjectsOfType<FindPoliceCar>().size(), 1u);
    // The first match comes from the scene that was there first, although the second scene is the
    // active one.
    EXPECT_EQ(FindObjectOfType<FindVehicle>()->gameObject(), plain);
    police->SetActive(false);
    EXPECT_EQ(FindObjectOfType<FindPoliceCar>(), nullptr);
}

TEST_F(GameObjectTest, FindAndFindWithTagSkipInactiveObjects) {
    GameObject* a = GameObject::Create("Target");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("Target");
    b->SetTag("Player");
    a->SetActive(false);
    // Both objects share the name and the tag, so b can be the answer only if the inactive a is
    // passed over.
    EXPECT_EQ(GameObject::Find("Target"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
    // Both objects made so far carry the tag Player, which leaves none of them to match here.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), nullptr);
    EXPECT_TRUE(b->CompareTag("Player"));

    // Inactive through a parent counts as inactive.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(GameObjectTest, GetComponentInChildrenSkipsInactiveChildrenUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* off = GameObject::Create("Off");
    GameObject* on = GameObject::Create("On");
    GameObject* deep = GameObject::Create("Deep");
    // Root gets the children Off and On, and Deep hangs below Off. Switching Off off therefore
    // makes Deep inactive as well.
    off->transform()->SetParent(root->transform());
    on->transform()->SetParent(root->transform());
    deep->transform()->SetParent(off->transform());
    auto* offCar = off->AddComponent<FindVehicle>();
    auto* deepCar = deep->AddComponent<FindPoliceCar>();
    auto* onCar = on->AddComponent<FindVehicle>();
    off->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<FindVehicle>(), onCar);
    // With inactive objects included, Off comes before On, as it was attached first.
    EXPECT_EQ(root->GetComponentInChildren<FindVehicle>(true), offCar);
    // The only police car is on Deep, whose own flag is still on. Its inactive parent is enough to
    // hide it.
    EXPECT_EQ(root->GetComponentInChildren<FindPoliceCar>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<FindPoliceCar>(true), deepCar);
    EXPECT_EQ(root->GetComponentsInChildren<FindVehicle>().size(), 1u);
    // The three are offCar, deepCar, which counts through its base type, and onCar.
    EXPECT_EQ(root->GetComponentsInChildren<FindVehicle>(true).size(), 3u);
    // The upward search starts at the object itself, so deepCar is found before offCar on the
    // parent.
    EXPECT_EQ(deep->GetComponentInParent<FindVehicle>(), deepCar);
    EXPECT_EQ(deep->GetComponent<FindVehicle>(), deepCar);
    EXPECT_EQ(deep->GetComponent("FindVehicle"), deepCar);  // by a base type's name
    // GetComponent looks at this one object: Root has matches below it but none of its own.
    EXPECT_EQ(root->GetComponent<FindVehicle>(), nullptr);
}

TEST_F(GameObjectTest, LayersMayBeAnyOfThe32AndOthersAreRefused) {
    GameObject* go = GameObject::Create("Layered");
    go->SetLayer(31);
    EXPECT_EQ(go->layer(), 31);
    LogCapture log;
    Log::SetEchoToStderr(false);
    go->SetLayer(32);
    go->SetLayer(-1);
    Log::SetEchoToStderr(true);
    // A refused number leaves the earlier layer in place and logs one error.
    EXPECT_EQ(go->layer(), 31);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
