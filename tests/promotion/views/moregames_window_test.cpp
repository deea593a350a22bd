// The tabbed more-games window from its template: the first tab without a slide, slides by the
// tabs' order in real time, a change mid-slide; and the more-games button's decoration.

#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "promotion/views/more_game_animation.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"
#include "ui/ui_animation.h"
#include "ui/widget_tween.h"

namespace {
using namespace PromotSystem;

// Drives the tabbed window and the button's decoration by calling their handlers directly and
// stepping the test clock, then reads positions, active flags and the list of running tweens. The
// window comes from the hub's OpenPromotMoreGames, so the hub must have run its start before a
// test opens it. A tap starts a pair of slides, one tab leaving and one coming, which end either
// by time or by completion in a call. The decoration is built by hand instead and takes its ready
// state from the hub's games and the more-games list.
class MoregamesWindowTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        hub = PromotSystemManagers::Instance();
        ASSERT_NE(hub, nullptr);
        // The hub's start clears its lists, so it has to run here; games a test added before this
        // step would be lost.
        Step();
    }
    void TearDown() override {
        // The echo is a static setting that outlives the fixture, so it is turned back on here.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    PromotMoregames* Open() {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. Callers therefore check the returned window for null themselves.
        EXPECT_TRUE(hub->OpenPromotMoreGames(false));
        Step();  // its start shows the first tab
        return hub->currentPromotMoregames.Get();
    }
    static engine::Vector2 At(const PromotMoregamesTap& tap) { return tap.tapWindow->anchoredPosition(); }
    static bool Up(const PromotMoregamesTap& tap) { return tap.tapWindow->gameObject()->activeSelf(); }

    PromotSystemManagers* hub = nullptr;
};

TEST_F(MoregamesWindowTest, TheFirstTabShowsWithoutASlideAndTheOthersWaitParked) {
    PromotMoregames* window = Open();
    ASSERT_NE(window, nullptr);
    // An ASSERT, since the lines below index both entries and would read past the end of a shorter
    // list.
    ASSERT_EQ(window->taps.size(), 2u);
    EXPECT_EQ(window->shownTap(), &window->taps[0]);
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_EQ(At(window->taps[0]), window->centerShowPosition());
    EXPECT_TRUE(Up(window->taps[0]));
    // Parked on the left, although a tap on this higher tab brings it in from the right. A slide
    // therefore has to set its own starting side and cannot rely on where the tab was resting.
    EXPECT_EQ(At(window->taps[1]), window->leftSideHidePosition());
    EXPECT_FALSE(Up(window->taps[1]));
    // The shown tab's button has the on look, the other the off one.
    EXPECT_EQ(window->taps[0].tapButton->stateImage->sprite(), window->taps[0].tapButton->onStateSprite);
    EXPECT_EQ(window->taps[1].tapButton->stateImage->sprite(), window->taps[1].tapButton->offStateSprite);

    // Without this early exit the same tab would be both the leaving and the coming one.
    window->OnTapClick(window->taps[0].tapButton.Get());
    EXPECT_TRUE(window->inTweeningTweens.empty()) << "the tab already shown changes nothing";
}

// Slides run on real time, so they move while the game's time is frozen; a lower tab index
// slides the other way.
TEST_F(MoregamesWindowTest, TabsSlideByTheirOrderAlsoWhileTimeIsFrozen) {
    PromotMoregames* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* pause = engine::GameObject::Create("Pause");
    TimeManager::FreezeTime(pause);
    Step();
    ASSERT_TRUE(TimeManager::IsTimeFreeze());
    // References into the window's own list: they hold as long as no tab is added or removed
    // during the test.
    auto& first = window->taps[0];
    auto& second = window->taps[1];
    // Halfway, both tabs must lie strictly between the centre and a side. The checks are
    // inequalities, so they do not depend on the easing curve.
    const float half = window->tweenDuration / 2;

    window->OnTapClick(second.tapButton.Get());
    EXPECT_EQ(window->inTweeningTweens.size(), 2u);
    StepSeconds(half);
    EXPECT_LT(At(first).x, window->centerShowPosition().x) << "the old tab leaves to the left";
    EXPECT_GT(At(first).x, window->leftSideHidePosition().x);
    EXPECT_GT(At(second).x, window->centerShowPosition().x) << "the new one comes from the right";
    EXPECT_LT(At(second).x, window->rightSideHidePosition().x);
    // Half plus half plus 0.1 s is past the full duration, so the exact end positions can be
    // compared.
    StepSeconds(half + 0.1);
    EXPECT_EQ(At(second), window->centerShowPosition());
    EXPECT_EQ(At(first), window->leftSideHidePosition());
    EXPECT_FALSE(Up(first)) << "parked and put away";
    EXPECT_TRUE(window->inTweeningTweens.empty());

    // The first tab rests on the left, which is also where a lower tab comes from.
    window->OnTapClick(first.tapButton.Get());
    StepSeconds(half);
    EXPECT_GT(At(second).x, window->centerShowPosition().x) << "back to a lower tab: the old one leaves to the right";
    EXPECT_LT(At(first).x, window->centerShowPosition().x) << "and the new one comes from the left";
    StepSeconds(half + 0.1);
    // The resting side follows the direction of the last slide: this tab was parked on the left
    // when the window opened and is now on the right.
    EXPECT_EQ(At(second), window->rightSideHidePosition());
    EXPECT_EQ(At(first), window->centerShowPosition());
}

TEST_F(MoregamesWindowTest, AChangeMidSlideCompletesTheRunningSlidesFirst) {
    PromotMoregames* window = Open();
    ASSERT_NE(window, nullptr);
    auto& first = window->taps[0];
    auto& second = window->taps[1];
    window->OnTapClick(second.tapButton.Get());
    StepSeconds(window->tweenDuration / 3);
    // No step follows before the checks, so the end positions, the hiding of the old tab and the
    // emptying of the list must all happen inside the call.
    window->FinishWindowTweening();
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_EQ(At(second), window->centerShowPosition());
    EXPECT_EQ(At(first), window->leftSideHidePosition());
    EXPECT_FALSE(Up(first));

    window->OnTapClick(first.tapButton.Get());
    StepSeconds(window->tweenDuration / 3);
    // Taps back to the second tab while it is still leaving. If the running pair were not
    // completed first, four tweens would be listed and two of them would move the same tab in
    // opposite directions.
    window->OnTapClick(second.tapButton.Get());
    EXPECT_EQ(window->inTweeningTweens.size(), 2u) << "the earlier pair ended, only the new pair runs";
    EXPECT_EQ(window->shownTap(), &second);
    // Running past the end shows that nothing left over from the completed pair moves the tabs
    // afterwards.
    StepSeconds(window->tweenDuration + 0.1);
    EXPECT_EQ(At(second), window->centerShowPosition());
    EXPECT_EQ(At(first), window->leftSideHidePosition());
}

TEST_F(MoregamesWindowTest, MissingTabsAndUnknownButtonsAreLogged) {
    engine::LogCapture log;
    // A window with no tabs at all; its start, run by the step, reports the count.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<PromotMoregames>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error Tap Window Count"));

    PromotMoregames* window = Open();
    ASSERT_NE(window, nullptr);
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<PromotMoregameTapButton>();
    window->OnTapClick(stranger);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cann't Find Target TapWindow"));
    // An unknown button leaves the shown tab as it was.
    EXPECT_EQ(window->shownTap(), &window->taps[0]);

    // A first tab named by a button of no tab is logged, and the first tab shows.
    window->currentTap.tapButton = engine::Handle<PromotMoregameTapButton>(stranger);
    window->InitTapWindows();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "belongs to no tab"));
    EXPECT_EQ(window->shownTap(), &window->taps[0]);
    EXPECT_TRUE(Up(window->taps[0]));
    (void)bare;
}

// Reuses the window fixture for its hub. The two pointers stay null until MakeButton fills them,
// so a test must call it before changing the flip-book.
class MoreGameAnimationTest : public MoregamesWindowTest {
protected:
    // A button: the ready look with a four-frame flip-book, the not-ready look, and a shake tween.
    MoreGameAnimation* MakeButton() {
        engine::GameObject* button = engine::GameObject::Create("MoreGames");
        auto* decoration = button->AddComponent<MoreGameAnimation>();
        engine::GameObject* ready = engine::GameObject::Create("Ready");
        ready->transform()->SetParent(button->transform(), false);
        ready->AddComponent<engine::Image>();
        book = ready->AddComponent<UiAnimation>();
        // Off, so that a play seen by a test was begun by the decoration and not by the flip-book
        // itself.
        book->aotoPlay = false;
        book->loop = 0;
        book->_loop = 0;  // as loading the field before its start leaves it
        // Four frames of 0.1 s make one run of 0.4 s, which the 0.6 s wait in the ready test
        // covers.
        book->fSep = 0.1f;
        for (int i = 0; i < 4; ++i) book->lSprites.push_back(engine::Sprites::Resolve("more_games_" + std::to_string(i)));
        engine::GameObject* notReady = engine::GameObject::Create("NotReady");
        notReady->transform()->SetParent(button->transform(), false);
        shake = button->AddComponent<Lumisk::Widget::UITween>();
        shake->tweenType = Lumisk::Widget::UITweenType::uiScale;
        // The tests ask for the running shake by this name, so both places must use the same text.
        shake->tweenName = "dorvaShake";
        // The component exists before its references are set. That works because no frame runs
        // inside MakeButton.
        decoration->hasObject = engine::Handle<engine::GameObject>(ready);
        decoration->noObject = engine::Handle<engine::GameObject>(notReady);
        decoration->dorvaAnimation = engine::Handle<UiAnimation>(book);
        decoration->timeDuration = 2;
        return decoration;
    }
    UiAnimation* book = nullptr;
    Lumisk::Widget::UITween* shake = nullptr;
};

TEST_F(MoreGameAnimationTest, NotReadyShowsOnlyTheOtherLookAndNeverPlays) {
    MoreGameAnimation* decoration = MakeButton();
    // Looks in each of the 300 frames instead of once at the end, when a short play would already
    // be over.
    for (int i = 0; i < 60 * 5; ++i) {
        Step();
        ASSERT_FALSE(decoration->isPlaying);
    }
    EXPECT_FALSE(decoration->hasObject->activeSelf());
    EXPECT_TRUE(decoration->noObject->activeSelf());
}

TEST_F(MoreGameAnimationTest, ReadyPlaysAtOnceThenShakesAndWaitsItsPauseBeforeTheNext) {
    hub->SetEnablePromot(true);
    hub->promotGames.resize(1);
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    // Set before the button is made, so its first frames already find the list ready.
    list->SetReadyToShow(true);
    MoreGameAnimation* decoration = MakeButton();
    Step(2);
    EXPECT_TRUE(decoration->hasObject->activeSelf());
    EXPECT_FALSE(decoration->noObject->activeSelf());
    EXPECT_TRUE(decoration->isPlaying) << "the first play comes as soon as the ready look shows";
    StepSeconds(0.6);  // four frames of 0.1 s
    EXPECT_FALSE(decoration->isPlaying);
    EXPECT_TRUE(Lumisk::Widget::UITween::GetIsTweening("dorvaShake")) << "the shake follows the play";
    // The next play must begin between 2.4 and 2.8 s after the first was seen: 0.6 + 1.8 s is
    // still quiet, and 0.4 s later it runs. A much longer last wait could miss it, as a play lasts
    // about 0.4 s.
    StepSeconds(1.8);
    EXPECT_FALSE(decoration->isPlaying) << "within the pause";
    StepSeconds(0.4);
    EXPECT_TRUE(decoration->isPlaying);
}

// A flip-book that runs more than once does not end the play; half a second of real time does.
TEST_F(MoreGameAnimationTest, AFlipBookWithRunsLeftEndsThePlayAfterHalfASecond) {
    hub->SetEnablePromot(true);
    hub->promotGames.resize(1);
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    list->SetReadyToShow(true);
    MoreGameAnimation* decoration = MakeButton();
    // Three runs of four 1 s frames would take 12 s, so the end seen below cannot come from the
    // flip-book. Both counters are set before the first step.
    book->loop = book->_loop = 3;
    book->fSep = 1;  // far longer than the half second
    Step(2);
    ASSERT_TRUE(decoration->isPlaying);
    StepSeconds(0.4);
    EXPECT_TRUE(decoration->isPlaying);
    StepSeconds(0.2);
    EXPECT_FALSE(decoration->isPlaying);
    EXPECT_TRUE(Lumisk::Widget::UITween::GetIsTweening("dorvaShake"));
}

}  // namespace
