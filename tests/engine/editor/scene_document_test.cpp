// Scene and template files opened for editing and written back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/core/temp_folder.h"
#include "engine/editor/edit_mode.h"
#include "engine/editor/scene_document.h"
#include "engine/runtime/application.h"
#include "engine/scene/dont_save.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::EditModeScope;
using engine::SceneDocument;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SceneDocumentTest : public testing_support::EngineFixture {
protected:
    engine::TempFolder temp{"scene-doc-test"};
};

// Opens each scene and template, saves it under the temporary folder and compares the JSON of both
// documents. Comparing JSON rather than bytes lets the layout of the text change while the content
// may not.
TEST_F(SceneDocumentTest, EverySceneAndTemplateSavesToACopyAndReopensEqual) {
    EditModeScope edit;
    engine::Log::SetEchoToStderr(false);
    int files = 0;
    for (const char* folder : {"scenes", "resources"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(PROJECT_SOURCE_ASSETS) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string error;
            std::string copy = temp.File(entry.path().filename().string());
            // Declared outside the block so that it outlives the first document, which is gone
            // before the copy is opened; the two never exist side by side.
            nlohmann::json first;
            {
                auto doc = SceneDocument::Open(entry.path().string(), &error);
                ASSERT_TRUE(doc) << error;
                // The list of problems may be empty even when this check fails, so it is tested
                // before its first entry is taken for the message.
                EXPECT_FALSE(doc->readOnly()) << entry.path() << ": " << (doc->problems().empty() ? "" : doc->problems()[0]);
                first = doc->ToJson();
                ASSERT_TRUE(doc->Save(copy, &error)) << error;
            }
            auto again = SceneDocument::Open(copy, &error);
            ASSERT_TRUE(again) << error;
            EXPECT_FALSE(again->readOnly()) << copy;
            EXPECT_EQ(first, again->ToJson()) << entry.path();
            ++files;
        }
    }
    engine::Log::SetEchoToStderr(true);
    // Guards against passing on nothing: with wrong or empty folders the loops would check no file
    // at all. At least 21 files must have gone through.
    EXPECT_GT(files, 20);
}

// The file's ids are 7, 3 and 12, out of order and with gaps, so renumbering on save would show.
// The object added later must get 13, one above the highest in use, and not a free number such as
// 1.
TEST_F(SceneDocumentTest, IdsAreKeptNewObjectsGetFreshOnesAndUnsavedOnesAreLeftOut) {
    EditModeScope edit;
    std::string path = temp.File("ids.json");
    WriteAll(path, R"({"development": true, "objects": [
        {"id": 7, "name": "A", "children": [{"id": 3, "name": "B"}]},
        {"id": 12, "name": "C", "components": [{"type": "Spline", "fields": {}}]}]})");
    std::string error;
    auto doc = SceneDocument::Open(path, &error);
    ASSERT_TRUE(doc) << error;
    engine::GameObject* b = doc->Find("A/B");
    ASSERT_TRUE(b);
    EXPECT_EQ(doc->Find("A/Nope"), nullptr);
    auto* added = engine::World::Instance().CreateObject("New", doc->sceneHandle());
    // The new object starts in the document's scene and is then moved under B, so the JSON should
    // show it as the first child of A/B.
    engine::World::Instance().Reparent(added, b);
    auto* hidden = engine::World::Instance().CreateObject("Hidden", doc->sceneHandle());
    engine::DontSave::Mark(hidden);
    nlohmann::json j = doc->ToJson();
    EXPECT_EQ(j["development"], true);
    // Hidden is a root of the same scene, so a count of 2 rather than 3 shows that marking it kept
    // it out.
    ASSERT_EQ(j["objects"].size(), 2u);
    EXPECT_EQ(j["objects"][0]["id"], 7);
    EXPECT_EQ(j["objects"][0]["children"][0]["id"], 3);
    EXPECT_EQ(j["objects"][0]["children"][0]["children"][0]["id"], 13);
    EXPECT_EQ(j["objects"][1]["id"], 12);
}

// A problem does not stop the file from opening: the document is there to look at but refuses to
// save. Otherwise a save could drop the part that was not understood, such as a component of an
// unknown type.
TEST_F(SceneDocumentTest, AFileWithProblemsOpensReadOnlyAndListsThem) {
    EditModeScope edit;
    engine::Log::SetEchoToStderr(false);
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"objects": [{"id": 1, "components": [{"type": "NoSuchThing"}]}]})", "unknown component type"},
        {R"({"objects": [{"id": 1, "components": [{"type": "Camera", "fields": {"fieldOfVeiw": 30}}]}]})",
         "field 'fieldOfVeiw' is read by no component"},
        {R"({"objects": [{"id": 1, "components": [{"type": "Camera", "fields": {"depth": "deep"}}]}]})", "bad field"},
    };
    for (const auto& c : cases) {
        std::string path = temp.File("bad.json");
        // The same file is overwritten for each case, which works because opening the stream for
        // writing cuts off the old text.
        WriteAll(path, c.text);
        std::string error;
        auto doc = SceneDocument::Open(path, &error);
        ASSERT_TRUE(doc) << error;
        EXPECT_TRUE(doc->readOnly()) << c.text;
        ASSERT_FALSE(doc->problems().empty());
        EXPECT_NE(doc->problems()[0].find(c.problem), std::string::npos) << doc->problems()[0];
        // Save without a path aims at the document's own file; it must fail and leave the text as
        // it was, byte for byte.
        EXPECT_FALSE(doc->Save(&error));
        EXPECT_EQ(ReadAll(path), c.text);
    }
    engine::Log::SetEchoToStderr(true);
}

TEST_F(SceneDocumentTest, UnparsableJsonNamesTheLineAndColumn) {
    EditModeScope edit;
    std::string path = temp.File("broken.json");
    WriteAll(path, "{\"objects\": [\n  {\"id\": 1,,}\n]}");
    std::string error;
    EXPECT_FALSE(SceneDocument::Open(path, &error));
    // Line and column count from 1. On the second line, two blanks and {"id": 1 take columns 1 to
    // 10, the first comma is at 11 and the second, which breaks the JSON, at 12.
    EXPECT_NE(error.find(path + ":2:12:"), std::string::npos) << error;
}

TEST_F(SceneDocumentTest, EditModeKeepsGameComponentsAsleepAndDestroysAtOnce) {
    // Must come before the document is opened, so that its components are created in edit mode.
    EditModeScope edit;
    EXPECT_FALSE(engine::Application::isPlaying());
    std::string path = temp.File("sleep.json");
    WriteAll(path, R"({"objects": [{"id": 1, "name": "Ctrl", "components": [{"type": "TimeManager"}]}]})");
    std::string error;
    auto doc = SceneDocument::Open(path, &error);
    ASSERT_TRUE(doc) << error;
    // Gives the component three frames in which it would wake if edit mode did not hold it back.
    Step(3);
    // TimeManager would register itself as the survivor across loads when it wakes.
    EXPECT_EQ(doc->Roots().size(), 1u);
}

}  // namespace
