// Scene files as the loader reads them: fields, references, placement, and what bad data gives.
#include "engine/scene/object_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "temp_assets.h"

namespace {
using namespace engine;

// The number and text defaults differ from zero and empty, so a test can tell a field that kept
// its default from one that was cleared. The handles cover the three kinds of target a file can
// name: an object, a component of a given type, and a transform.
class SceneFileCar : public Component {
    ENGINE_COMPONENT(SceneFileCar)
public:
    float speed = 1;
    int laps = 3;
    std::string label = "default";
    Vector3 offset;
    std::vector<int> gears;
    Handle<GameObject> target;
    Handle<SceneFileCar> rival;
    Handle<Transform> anchor;
    // Not listed in VisitFields, so it comes from Awake alone and shows whether references were in
    // place by then.
    bool targetSeenInAwake = false;

    void VisitFields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("laps", laps);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("gears", gears);
        v.Field("target", target);
        v.Field("rival", rival);
        v.Field("anchor", anchor);
    }
    void Awake() override { targetSeenInAwake = static_cast<bool>(target); }
};
// Registered with a prefix. The files below use both "SceneFileCar" and "Test.SceneFileCar", and
// the loader must accept either.
ENGINE_REGISTER_COMPONENT(SceneFileCar, "Test.SceneFileCar", engine::Component)

class SceneFileTest : public TempAssetsFixture {
protected:
    // Gives null both for an unknown object and for an index past the last car, so tests assert on
    // the result before using it. The index must not be negative, since it is cast to an unsigned
    // type after the upper bound alone is checked.
    SceneFileCar* CarOn(const std::string& object, int index = 0) {
        GameObject* go = GameObject::Find(object);
        if (!go) return nullptr;
        auto cars = go->GetComponents<SceneFileCar>();
        return index < static_cast<int>(cars.size()) ? cars[static_cast<std::size_t>(index)] : nullptr;
    }
};

TEST_F(SceneFileTest, ObjectsComponentsFieldsAndPlacementLoad) {
    // Covers each kind of entry once. Road sets everything and names its component in short form;
    // Quiet has the full type name and no fields at all.
    assets->Scene("Full", R"({"objects": [
        {"id": 1, "name": "Road", "tag": "Finish", "layer": "Police", "position": [1, 2, 3],
         "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "components": [{"type": "SceneFileCar", "fields": {"speed": 12.5, "laps": 7, "label": "fast",
                          "offset": [0, 1, 0], "gears": [1, 2, 3]}}],
         "children": [{"id": 2, "name": "Lamp", "position": [0, 0, 1], "active": false}]},
        {"id": 3, "name": "Quiet", "components": [{"type": "Test.SceneFileCar", "enabled": false}]}
    ]})");
    Scene scene = SceneManager::LoadSceneNow("Full");
    ASSERT_TRUE(scene.IsValid());
    SceneFileCar* car = CarOn("Road");
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->speed, 12.5f);
    EXPECT_EQ(car->laps, 7);
    EXPECT_EQ(car->label, "fast");
    EXPECT_EQ(car->offset, Vector3(0, 1, 0));
    EXPECT_EQ(car->gears, (std::vector<int>{1, 2, 3}));
    GameObject* road = car->gameObject();
    EXPECT_EQ(road->tag(), "Finish");
    // The file gives the layer by name, and "Police" has to be looked up as number 8.
    EXPECT_EQ(road->layer(), 8);
    // The child's position is local: (0,0,1) scaled by 2 and turned right lands at x + 2.
    Transform* lamp = road->transform()->Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->gameObject()->activeSelf());
    EXPECT_NEAR(lamp->position().x, 3, 1e-4f);
    // The lamp's whole offset has turned onto x, so z stays at the road's own 3.
    EXPECT_NEAR(lamp->position().z, 3, 1e-4f);
    SceneFileCar* quiet = CarOn("Quiet");
    ASSERT_NE(quiet, nullptr);
    // The component is created even though the file disables it, so it can be found and switched
    // on later.
    EXPECT_FALSE(quiet->enabled());
    EXPECT_FLOAT_EQ(quiet->speed, 1);  // no fields: the defaults stay
}

TEST_F(SceneFileTest, ReferencesResolveToObjectsAndComponentsOfTheFileBeforeAwake) {
    // Chaser comes first and all its references point forward, so the loader cannot resolve them
    // while it is still creating objects one by one. "index" picks among several components of one
    // type, counted from 0, and may be left out for the first.
    assets->Scene("Refs", R"({"objects": [
        {"id": 10, "name": "Chaser", "components": [
            {"type": "SceneFileCar", "fields": {"target": {"object": 20}, "rival": {"object": 20, "index": 1},
                                                "anchor": {"object": 21}}}]},
        {"id": 20, "name": "Runner", "components": [
            {"type": "SceneFileCar", "fields": {"label": "first"}},
            {"type": "SceneFileCar", "fields": {"label": "second", "rival": {"object": 10}}}],
         "children": [{"id": 21, "name": "Hitch"}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Refs").IsValid());
    SceneFileCar* chaser = CarOn("Chaser");
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->target.Get(), GameObject::Find("Runner"));
    EXPECT_TRUE(chaser->targetSeenInAwake);  // a later object, yet in place before Awake
    // Asserted before the arrow below, which needs a live target.
    ASSERT_TRUE(chaser->rival);
    EXPECT_EQ(chaser->rival->label, "second");
    // The file names the object with id 21, a nested child, and the handle receives the transform
    // of that object.
    ASSERT_TRUE(chaser->anchor);
    EXPECT_EQ(chaser->anchor->name(), "Hitch");
    // No index was given for this rival, so it resolves to the first car on object 10.
    EXPECT_EQ(CarOn("Runner", 1)->rival.Get(), chaser);
}

TEST_F(SceneFileTest, BadPartsAreReportedWithFileAndFieldAndTheRestStillLoads) {
    // Mixes bad parts with good ones in the same component, so a loader that gave up at the first
    // error would lose laps and the rest of gears. No object here has id 99.
    std::string path = assets->Scene("Bad", R"({"objects": [
        {"id": 1, "name": "Mixed", "components": [
            {"type": "NoSuchComponent", "fields": {"x": 1}},
            {"type": "SceneFileCar", "fields": {"speed": "fast", "laps": 9, "label": 5, "offset": [1, 2],
                                                "target": {"object": 99}, "rival": {"object": 2, "component": 7},
                                                "gears": [4, "five", 6]}}]},
        {"id": 2, "name": "Fine", "layer": "NoLayer", "components": [{"type": "SceneFileCar", "fields": {"laps": 4}}]}
    ]})");
    LogCapture log;
    // The echo is off just for the load; the capture was set up before it and still gets every
    // line.
    Log::SetEchoToStderr(false);
    Scene scene = SceneManager::LoadSceneNow("Bad");
    Log::SetEchoToStderr(true);
    // Bad parts do not make the scene itself invalid.
    ASSERT_TRUE(scene.IsValid());

    // Wants the fragment and the file path in one and the same error line, since a message that
    // lacks either would not lead to the faulty place.
    auto errorAbout = [&](const std::string& fragment) {
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos &&
                line.text.find(path) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(errorAbout("NoSuchComponent"));
    for (const char* field : {"'speed'", "'label'", "'offset'", "'target'", "'rival'", "'gears[1]'"}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(errorAbout(field));
    }
    EXPECT_TRUE(errorAbout("NoLayer"));
    // One for the unknown component, six for the fields in the list above and one for the layer: 1
    // + 6 + 1 = 8. An exact count also catches a part that is reported twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 8);

    SceneFileCar* mixed = CarOn("Mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_FLOAT_EQ(mixed->speed, 1);  // the bad values keep the defaults
    EXPECT_EQ(mixed->label, "default");
    EXPECT_EQ(mixed->laps, 9);         // the good ones around them load
    // The unreadable element keeps its place as 0, so 6 stays at index 2 and does not slide down.
    EXPECT_EQ(mixed->gears, (std::vector<int>{4, 0, 6}));
    EXPECT_FALSE(mixed->target);
    ASSERT_NE(CarOn("Fine"), nullptr);
    // An unknown layer costs the object neither its components nor their fields.
    EXPECT_EQ(CarOn("Fine")->laps, 4);
}

TEST_F(SceneFileTest, AFileWithoutAnObjectListIsRefused) {
    // Valid JSON, but with no "objects" key. Unlike a bad part within the list, this makes the
    // whole load fail.
    std::string path = assets->Scene("Shapeless", R"({"things": []})");
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Shapeless").IsValid());
    Log::SetEchoToStderr(true);
    // An assert and not an expect, because the next line takes the first log entry and needs one
    // to be there.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos);
}

}  // namespace
