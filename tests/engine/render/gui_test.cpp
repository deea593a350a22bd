/*
 * Checks that GUI calls are recorded as commands, each with a snapshot of the colour and depth set
 * before it. The recorder is static state shared by the tests, so the fixture begins a frame
 * before each one, and the tests read back what was recorded since.
 */
#include "engine/render/gui.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {
using namespace engine;

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { Gui::BeginFrame(800, 600); }
    // Has to be owned by a shared_ptr, since a command keeps a weak handle to it.
    std::shared_ptr<Texture> white = Textures::Solid("white", 2, 2, 0xffffffffu);
};

TEST_F(GuiTest, RecordsEachCallWithTheColourAndDepthOfThatMoment) {
    Gui::SetColor({1, 0, 0, 0.5f});
    Gui::SetDepth(3);
    Gui::DrawTexture({0, 0, 800, 600}, white.get());
    Gui::SetColor(Color::White());
    Gui::SetDepth(-1);
    Gui::Label({10, 10, 200, 30}, "37 FPS");

    const auto& c = Gui::Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, GuiCommand::Kind::Texture);
    EXPECT_EQ(c[0].textureName, "white");
    EXPECT_EQ(c[0].texture.lock(), white);
    EXPECT_EQ(c[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(c[0].depth, 3);
    EXPECT_EQ(c[0].rect, Rect(0, 0, 800, 600));
    EXPECT_EQ(c[1].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(c[1].text, "37 FPS");
    EXPECT_EQ(c[1].color, Color::White());
    EXPECT_EQ(c[1].depth, -1);
}

TEST_F(GuiTest, BackToFrontPutsHigherDepthFirstAndKeepsCallOrderForTies) {
    // Depth 5 comes first (calls 1 and 3), then 0 (calls 0 and 4), then -2 (call 2); an unstable
    // sort could swap the ties.
    const int depths[] = {0, 5, -2, 5, 0};
    for (int i = 0; i < 5; ++i) {
        Gui::SetDepth(depths[i]);
        Gui::Label({}, std::to_string(i));
    }
    std::vector<std::string> order;
    for (const auto& c : Gui::CommandsBackToFront()) order.push_back(c.text);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "0", "4", "2"}));
    EXPECT_EQ(Gui::Commands()[0].text, "0");  // the record itself stays in call order
}

TEST_F(GuiTest, BeginFrameForgetsTheLastFrameAndResetsColourAndDepth) {
    Gui::SetColor(Color::Black());
    Gui::SetDepth(9);
    Gui::Label({}, "old");
    Gui::BeginFrame(1024, 768);
    EXPECT_TRUE(Gui::Commands().empty());
    EXPECT_EQ(Gui::GetColor(), Color::White());
    EXPECT_EQ(Gui::GetDepth(), 0);
    EXPECT_EQ(Gui::ScreenWidth(), 1024);
    EXPECT_EQ(Gui::ScreenHeight(), 768);
}

TEST_F(GuiTest, ATextureGoneBeforeTheDrawLeavesAnEmptyHandle) {
    Gui::DrawTexture({}, white.get());
    // Drops the last owner: the command stays in the list but does not keep the texture alive.
    white.reset();
    ASSERT_EQ(Gui::Commands().size(), 1u);
    EXPECT_TRUE(Gui::Commands()[0].texture.expired());
}

TEST_F(GuiTest, NoTextureOrAnUnsharedOneIsReported) {
    // The errors are expected, so they are kept off stderr; the switch is global and is turned
    // back on at the end.
    Log::SetEchoToStderr(false);
    LogCapture log;
    Gui::DrawTexture({}, nullptr);
    EXPECT_TRUE(Gui::Commands().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // No shared_ptr owns this one, so there is no weak handle to record; the error names the
    // texture instead.
    Texture onStack;
    onStack.name = "stack";
    Gui::DrawTexture({}, &onStack);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"stack\""));
    Log::SetEchoToStderr(true);
}

}  // namespace
