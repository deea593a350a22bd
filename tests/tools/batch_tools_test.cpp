// The developer tools run in batch over copies of the real scenes, and the written files checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/temp_folder.h"
#include "engine/editor/batch_runner.h"
#include "engine/editor/edit_mode.h"
#include "engine/editor/scene_document.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps line endings as they are, so two results can be compared byte for byte. A file
// that cannot be opened reads as empty.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every object of a file's tree, depth first, with its path.
void Walk(const json& objects, const std::string& path, std::vector<std::pair<std::string, const json*>>& out) {
    // The pointers lead into the caller's json, which must outlive 'out' and stay unchanged. Paths
    // start with a slash, as in "/CityBuildings/Props", and siblings of the same name share one
    // path, hence a list and not a map.
    for (const auto& o : objects) {
        std::string p = path + "/" + o.value("name", std::string());
        out.emplace_back(p, &o);
        if (o.contains("children")) Walk(o["children"], p, out);
    }
}

// Each test copies a scene into its own temporary folder, runs a batch command on the copy and
// inspects both the printed text and the file. The scenes in the assets folder are just read.
class BatchToolsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    std::string Copy(const std::string& scene) {
        std::string to = temp.File(scene + ".json");
        fs::copy_file(fs::path(PROJECT_SOURCE_ASSETS) / "scenes" / (scene + ".json"), to, fs::copy_options::overwrite_existing);
        return to;
    }
    // Takes the arguments through the parser and the runner, as a command line would go. Arguments
    // that do not parse give 2, with the parser's message in 'out'; otherwise the result is the
    // runner's code, 0 for success and 1 in the tests that expect a refusal.
    int Run(std::vector<std::string> args, std::string* out = nullptr) {
        std::string error;
        auto parsed = engine::ParseBatchArgs(args, &error);
        if (!parsed) {
            if (out) *out = error;
            return 2;
        }
        std::ostringstream s;
        int code = engine::RunBatch(*parsed, s);
        if (out) *out = s.str();
        return code;
    }
    static json Load(const std::string& path) { return json::parse(ReadAll(path)); }
    // The file as the editor reads it, so that files written in other layouts compare.
    static json Opened(const std::string& path) {
        // Declared before the document, so edit mode lasts until the document has been destroyed.
        engine::EditModeScope edit;
        std::string error;
        auto doc = engine::SceneDocument::Open(path, &error);
        EXPECT_TRUE(doc) << error;
        return doc ? doc->ToJson() : json();
    }
    engine::TempFolder temp{"batch-tools-test"};
};

TEST_F(BatchToolsTest, TheSelectorWithNameAndRendererConditionsCountsTheLampHeads) {
    std::string city = Copy("Demo3_Mobile2_CityBuildings");
    std::string before = ReadAll(city), out;
    // The two conditions run in the order given after --run, and the selector's results are
    // printed once both are done.
    ASSERT_EQ(Run({"--tool", city, "--object", "CityBuildings", "--add", "SceneObjectSelector", "--add",
                   "SelectorNameCondition", "--add", "SelectorRendererCondition", "--set",
                   R"(SelectorNameCondition.parentKeyWords=["lamp_"])", "--set",
                   R"(SelectorNameCondition.selfExpectWords=["Head"])", "--set",
                   R"(SelectorRendererCondition.expectMaterials=["LampHeadDay"])", "--run",
                   "SelectorNameCondition.CullResultWithResearch", "SelectorRendererCondition.CullResult", "--print",
                   "SceneObjectSelector.results"},
                  &out),
              0)
        << out;
    EXPECT_NE(out.find("SceneObjectSelector.results: 8 entries"), std::string::npos) << out;
    EXPECT_NE(out.find("CityBuildings/Props/Lamps_0/Lamp_0/Head"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(city), before);  // the tools came and went: nothing to write
}

TEST_F(BatchToolsTest, NightThenDayGivesTheCityBack) {
    std::string city = Copy("Demo3_Mobile2_CityBuildings");
    // Both directions use the same setup and differ just in the last command. The lists pair up by
    // position: LampHeadNight with LampHeadDay, WindowNight with WindowBand.
    auto swap = [&](const char* command) {
        std::string out;
        EXPECT_EQ(Run({"--tool", city, "--object", "CityBuildings", "--add", "MaterialReplace", "--set",
                       R"(MaterialReplace.root="CityBuildings")", "--set",
                       R"(MaterialReplace.nightMaterialList=["LampHeadNight", "WindowNight"])", "--set",
                       R"(MaterialReplace.dayMaterialList=["LampHeadDay", "WindowBand"])", "--run",
                       "MaterialReplace.SearchChildrenTargetType", "MaterialReplace.SearchChildrenPointLightTargetType",
                       std::string("MaterialReplace.") + command},
                      &out),
                  0)
            << out;
        EXPECT_NE(out.find("written"), std::string::npos) << out;
    };
    swap("ChangeToNight");
    std::string night = ReadAll(city);
    // The quotes are part of the search, so a longer name that merely contains this one does not
    // count.
    EXPECT_EQ(night.find("\"LampHeadDay\""), std::string::npos);
    EXPECT_NE(night.find("\"WindowNight\""), std::string::npos);
    std::vector<std::pair<std::string, const json*>> all;
    // Kept in a variable because Walk stores pointers into it.
    json nightJson = Load(city);
    Walk(nightJson["objects"], "", all);
    int bulbsOn = 0;
    for (auto& [path, o] : all)
        if (path.ends_with("/Bulb") && o->value("active", false)) ++bulbsOn;
    // One lit bulb for each of the eight lamp heads that the selector test counts.
    EXPECT_EQ(bulbsOn, 8);
    swap("ChangeToDay");
    // The tool has written the file twice, so its layout may differ from the source. Comparing
    // both as the editor reads them leaves just the differences in content.
    EXPECT_EQ(Opened(city), Opened(fs::path(PROJECT_SOURCE_ASSETS) / "scenes" / "Demo3_Mobile2_CityBuildings.json"));
}

TEST_F(BatchToolsTest, ConesBecomeBarriersInPlace) {
    std::string city = Copy("Demo3_Mobile2_CityBuildings");
    std::vector<std::pair<std::string, const json*>> before;
    json original = Load(city);
    Walk(original["objects"], "", before);
    std::vector<json> conePlaces;
    // Three slashes pick the direct children of Props: "/CityBuildings/Props/Cone_1" has three,
    // while a part inside a cone has four or more.
    for (auto& [path, o] : before)
        if (path.find("/Props/Cone_") != std::string::npos && std::count(path.begin(), path.end(), '/') == 3)
            conePlaces.push_back(o->value("position", json()));
    ASSERT_EQ(conePlaces.size(), 9u);
    std::string out;
    ASSERT_EQ(Run({"--tool", city, "--object", "CityBuildings/Props", "--add", "SceneObjectSelector", "--add",
                   "SelectorNameCondition", "--add", "SceneObjectPrefabReplace", "--set",
                   R"(SelectorNameCondition.selfExpectWords=["Cone_"])", "--set",
                   R"(SceneObjectPrefabReplace.targetPrefab="Barrier")", "--set",
                   "SceneObjectPrefabReplace.usePrefabName=true", "--run",
                   "SelectorNameCondition.CullResultWithResearch", "SceneObjectPrefabReplace.Replace"},
                  &out),
              0)
        << out;
    EXPECT_NE(out.find("9 object(s) replaced"), std::string::npos) << out;
    json after = Load(city);
    std::vector<std::pair<std::string, const json*>> all;
    Walk(after["objects"], "", all);
    std::vector<json> barrierPlaces;
    for (auto& [path, o] : all) {
        EXPECT_EQ(path.find("/Cone_"), std::string::npos) << path;
        // With usePrefabName set, the replacements are all called Barrier and share this one path.
        if (path == "/CityBuildings/Props/Barrier") barrierPlaces.push_back(o->value("position", json()));
    }
    ASSERT_EQ(barrierPlaces.size(), conePlaces.size());
    // Compared by index, so the barriers must also stand in the order of the cones they replaced.
    for (std::size_t i = 0; i < conePlaces.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(barrierPlaces[i][k].get<double>(), conePlaces[i][k].get<double>(), 1e-4);
    // The prop loader listed the first cone: that reference is cleared, and said so.
    EXPECT_NE(out.find("a reference to a destroyed object is cleared"), std::string::npos) << out;
}

// Distances between the control points of each road of the game scene.
std::vector<std::vector<double>> RoadGaps(const std::string& path) {
    json scene = json::parse(ReadAll(path));
    std::vector<std::vector<double>> gaps;
    for (const auto& root : scene["objects"])
        if (root["name"] == "Roads")
            for (const auto& road : root["children"]) {
                std::vector<double> g;
                const auto& points = road["children"];
                // Starts at the second point, so a road of n points has n - 1 gaps, and one with a
                // single point has none.
                for (std::size_t i = 1; i < points.size(); ++i) {
                    double d = 0;
                    for (int k = 0; k < 3; ++k) {
                        double x = points[i]["position"][k].get<double>() - points[i - 1]["position"][k].get<double>();
                        d += x * x;
                    }
                    // Rounded to hundredths so that the tests can compare whole lists for
                    // equality: 9.9996 becomes 10.
                    g.push_back(std::round(std::sqrt(d) * 100) / 100);
                }
                gaps.push_back(g);
            }
    return gaps;
}

TEST_F(BatchToolsTest, DensifyingAndThinningTheGameScenesRoads) {
    std::string game = Copy("Demo3_Mobile2");
    std::string out;
    auto manager = [&](std::vector<std::string> rest) {
        std::vector<std::string> args = {"--tool", game, "--object", "Roads", "--add", "RoadSplineSegmentManager"};
        args.insert(args.end(), rest.begin(), rest.end());
        return Run(args, &out);
    };
    std::string original = ReadAll(game);
    // A distance of 0 could never be met by adding points, so the tool has to refuse it with code
    // 1 and leave the file as it was.
    EXPECT_EQ(manager({"--set", "RoadSplineSegmentManager.maxDistance=0", "--run",
                       "RoadSplineSegmentManager.IncreaseSegmentCount"}),
              1);
    EXPECT_NE(out.find("needs a maxDistance above 0"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(game), original);

    ASSERT_EQ(manager({"--set", "RoadSplineSegmentManager.maxDistance=10", "--run",
                       "RoadSplineSegmentManager.IncreaseSegmentCount"}),
              0)
        << out;
    auto gaps = RoadGaps(game);
    ASSERT_EQ(gaps.size(), 24u);
    // No gap is longer than the 10 asked for, and they add up to 4 * 10 + 4 * 8 = 72, the length
    // that thinning leaves below.
    for (const auto& g : gaps) EXPECT_EQ(g, (std::vector<double>{10, 10, 8, 8, 10, 10, 8, 8}));

    // A fresh copy, so that thinning starts from the scene's own points and not from the densified
    // ones.
    std::filesystem::copy_file(fs::path(PROJECT_SOURCE_ASSETS) / "scenes" / "Demo3_Mobile2.json", game,
                               fs::copy_options::overwrite_existing);
    ASSERT_EQ(manager({"--set", "RoadSplineSegmentManager.minDistance=40", "--run",
                       "RoadSplineSegmentManager.DecreaseSegmentCount"}),
              0)
        << out;
    // A single gap means that two points are left of each road.
    for (const auto& g : RoadGaps(game)) EXPECT_EQ(g, (std::vector<double>{72}));
}

TEST_F(BatchToolsTest, TheDevRoadsPiecesJoinIntoA) {
    std::string roads = Copy("DevRoads");
    std::string out;
    ASSERT_EQ(Run({"--tool", roads, "--object", "Pieces", "--add", "RoadSplineConnector", "--run",
                   "RoadSplineConnector.ConnectRoadSplines"},
                  &out),
              0)
        << out;
    json after = Load(roads);
    const json* pieces = nullptr;
    for (const auto& r : after["objects"])
        if (r["name"] == "Pieces") pieces = &r;
    ASSERT_TRUE(pieces);
    // The other pieces are gone after the join, and A holds the points of the whole road.
    ASSERT_EQ((*pieces)["children"].size(), 1u);
    EXPECT_EQ((*pieces)["children"][0]["name"], "A");
    EXPECT_EQ((*pieces)["children"][0]["children"].size(), 7u);
    // A setting of the scene itself, outside its objects, has to survive the rewrite too.
    EXPECT_EQ(after["development"], true);
}

TEST_F(BatchToolsTest, ReAnchoringAPanelDemoRectKeepsItsScreenRect) {
    std::string panel = Copy("PanelDemo");
    // Opens the file afresh on each call, so the second measurement tests what was written and not
    // what the tool held in memory.
    auto corners = [this](const std::string& path) {
        engine::EditModeScope edit;
        std::string error;
        auto doc = engine::SceneDocument::Open(path, &error);
        Step();  // the canvas lays itself out
        std::vector<engine::Vector3> out(4);
        auto* rect = doc->Find("Canvas/PausePanel/Title")->GetComponent<engine::RectTransform>();
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        out.assign(c, c + 4);
        return out;
    };
    auto before = corners(panel);
    std::string out;
    ASSERT_EQ(Run({"--tool", panel, "--object", "Canvas/PausePanel/Title", "--add", "RectTransformInfoViewer", "--run",
                   "RectTransformInfoViewer.SetAllAnchorToParentAnchor"},
                  &out),
              0)
        << out;
    EXPECT_NE(ReadAll(panel).find("\"anchorMin\""), std::string::npos);
    auto after = corners(panel);
    // Anchors can change while the rectangle stays put, so the corners are what is compared, with
    // a little room for rounding.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }
}

TEST_F(BatchToolsTest, AnUnknownAssetIsABadValueAndTheFileStays) {
    std::string city = Copy("Demo3_Mobile2_CityBuildings");
    std::string before = ReadAll(city), out;
    // The arguments are well formed, so they parse, and the failure comes from the runner: code 1,
    // not 2. The message must name the material, so that a mistyped list can be put right.
    EXPECT_EQ(Run({"--tool", city, "--object", "CityBuildings", "--add", "MaterialReplace", "--set",
                   R"(MaterialReplace.dayMaterialList=["NoSuchMaterial"])", "--run", "MaterialReplace.ChangeToDay"},
                  &out),
              1);
    EXPECT_NE(out.find("NoSuchMaterial"), std::string::npos) << out;
    EXPECT_EQ(ReadAll(city), before);
}

}  // namespace
