/*
 * Raises a text event whose calls are bound by object, type name and operation name, as scene data
 * would hold them, next to a listener added in code. Valid bindings must reach the component,
 * while broken ones log an error and let the rest run.
 */
#include "engine/core/scene_text_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {

class TextPlayer : public engine::Component {
    ENGINE_COMPONENT(TextPlayer)
public:
    std::vector<std::string> played;
    void Play(const std::string& file) { played.push_back(file); }
};

}  // namespace
ENGINE_REGISTER_COMPONENT(TextPlayer, "Tests.TextPlayer", engine::Component)
ENGINE_SCENE_CALL(TextPlayer, Play, std::string)

namespace {
using namespace engine;

class SceneTextEventTest : public testing_support::EngineFixture {};

TEST_F(SceneTextEventTest, BoundCallsGetTheRaisedTextAndBrokenBindingsAreLoggedAndSkipped) {
    GameObject* go = GameObject::Create("Player");
    auto* player = go->AddComponent<TextPlayer>();
    SceneTextEvent event;
    // The first binding is valid, and its stored "ignored" gives way to the raised text. The
    // second has no object, the third names an operation that was not registered, and the fourth
    // leaves out the "Tests." prefix yet still resolves.
    event.calls = {{Handle<GameObject>(go), "Tests.TextPlayer", "Play", "ignored"},
                   {Handle<GameObject>(), "Tests.TextPlayer", "Play", ""},
                   {Handle<GameObject>(go), "Tests.TextPlayer", "Stop", ""},
                   {Handle<GameObject>(go), "TextPlayer", "Play", ""}};
    std::vector<std::string> heard;
    event.AddListener([&](const std::string& text) { heard.push_back(text); });

    LogCapture log;
    Log::SetEchoToStderr(false);
    event.Invoke("clip.mp4", "video");
    event.Invoke("", "video");
    Log::SetEchoToStderr(true);

    // Two working bindings times two raises make four plays. An empty text is passed on like any
    // other.
    EXPECT_EQ(player->played, (std::vector<std::string>{"clip.mp4", "clip.mp4", "", ""}));
    EXPECT_EQ(heard, (std::vector<std::string>{"clip.mp4", ""}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "video: Tests.TextPlayer.Play: its object is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "video: Tests.TextPlayer.Stop: no such operation with an argument"));
}

}  // namespace
