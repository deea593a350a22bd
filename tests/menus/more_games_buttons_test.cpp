// The MORE GAMES buttons of the title, the help page and the shop on the real scenes: their
// decoration follows the more-games list, and lying over the button it takes none of its clicks.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_manager.h"
#include "menu_fixture.h"
#include "promotion/views/more_game_animation.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_system_managers.h"
#include "support/screen_clicks.h"
#include "ui/widget_tween.h"

namespace {

using PromotSystem::MoreGameAnimation;
using PromotSystem::PromotMoreGamesList;

// The suite at the end of the file supplies the scene names, so each test runs once per scene and
// GetParam() names the one to load.
class MoreGamesButtonsTest : public menu_testing::MenuFixture, public testing::WithParamInterface<const char*> {
protected:
    // Loads the scene under test and runs two frames before searching it. A null result means
    // either that the scene failed to load or that it holds no decoration, so callers assert on it
    // before going on.
    MoreGameAnimation* Open() {
        if (!engine::SceneManager::LoadSceneNow(GetParam()).IsValid()) return nullptr;
        Step(2);
        return engine::FindObjectOfType<MoreGameAnimation>();
    }
    // Sets the promotion switch, two game entries and the ready flag together. It returns void
    // because ASSERT_NE needs that; a failed assert leaves this helper only, and the calling test
    // runs on.
    static void MakeTheListReady() {
        auto* hub = PromotSystem::PromotSystemManagers::Instance();
        ASSERT_NE(hub, nullptr);
        hub->SetEnablePromot(true);
        hub->promotGames.resize(2);
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        ASSERT_NE(list, nullptr);
        list->SetReadyToShow(true);
    }
};

TEST_P(MoreGamesButtonsTest, TheDecorationShowsTheListsStateAndPlaysOnceItIsReady) {
    MoreGameAnimation* decoration = Open();
    ASSERT_NE(decoration, nullptr) << GetParam() << " has a decorated MORE GAMES button";
    ASSERT_TRUE(decoration->hasObject && decoration->noObject && decoration->dorvaAnimation);
    // Four seconds pass with nothing made ready, so the checks below show a lasting state and not
    // just that of the first frame.
    StepSeconds(4);
    EXPECT_FALSE(decoration->hasObject->activeSelf());
    EXPECT_TRUE(decoration->noObject->activeSelf());
    EXPECT_FALSE(decoration->isPlaying);

    MakeTheListReady();
    Step(2);
    EXPECT_TRUE(decoration->hasObject->activeSelf());
    EXPECT_FALSE(decoration->noObject->activeSelf());
    EXPECT_TRUE(decoration->isPlaying);
    StepSeconds(0.6);
    EXPECT_FALSE(decoration->isPlaying) << "the four-frame flip-book has ended the play";
    EXPECT_TRUE(Lumisk::Widget::UITween::GetIsTweening("dorvaShake"));
}

TEST_P(MoreGamesButtonsTest, AClickOnTheButtonUnderTheDecorationStillReachesIt) {
    ASSERT_NE(Open(), nullptr);
    MakeTheListReady();
    Step(2);
    // Must exist before the click, since the scenes other than Cover are judged by what the click
    // logs.
    engine::LogCapture log;
    // Within the decoration, a third of a unit in from the button's top-right corner.
    engine::GameObject* button = engine::GameObject::Find("MoreGamesButton");
    ASSERT_NE(button, nullptr);
    // The offset comes to 3.45 right and 0.5 up from the button's centre.
    const engine::Vector3 corner = button->transform()->position() + engine::Vector3{7.5f / 2 - 0.3f, 0.8f - 0.3f, 0};
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(corner);
    ASSERT_TRUE(testing_support::ClickAt({screen.x, screen.y}));
    Step(3);
    // Wrapped in std::string because comparing two const char* values would compare addresses, not
    // text.
    if (std::string(GetParam()) == "Cover")
        EXPECT_TRUE(PromotMoreGamesList::InShowingPromotMoregameList()) << "the title's button opens the list";
    else
        EXPECT_TRUE(log.Contains("MoreGames"));
}

INSTANTIATE_TEST_SUITE_P(Menus, MoreGamesButtonsTest, testing::Values("Cover", "Help", "Shop"));

}  // namespace
