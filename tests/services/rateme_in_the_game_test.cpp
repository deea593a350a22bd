// The rate-me prompt as a player meets it after a win on the real game scene.

#include <filesystem>

#include "ad_layer_fixture.h"
#include "support/png_image.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cars/police_car.h"
#include "game/level/game_run_ctrl.h"
#include "game/results/win_menu.h"
#include "game/hud/in_game_ui.h"
#include "services/message_box.h"
#include "services/star_handler.h"
#include "ui/tween_scale2.h"

namespace {

// A scripted win of level 1 with two other levels completed before, up to the open prompt.
class WinPromptFixture : public ads_testing::AdLayerFixture {
protected:
    // The preferences are written before the scene is loaded, so that the level, the car and the
    // rate-me list are in place when it starts. A failed ASSERT in here leaves only this helper,
    // not the test that called it, which is why the tests check box again.
    void Reach() {
        testing_support::QuietAds();
        // Two other levels were completed before: this win is the third.
        engine::PlayerPrefs::SetString("Rateme_nowLevel", "101,102");
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", 1);
        SDKManager::Instance();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
        // Waits up to 40 seconds of frames for the run to have its police car with damageFlag set;
        // the win is called only after that.
        ASSERT_TRUE(StepUntil([] {
            GameRunCtrl* run = GameRunCtrl::GetSingle();
            return run && run->policeCar && run->policeCar->damageFlag;
        }, 40));
        GameRunCtrl::GetSingle()->GameWin();
        menu = GameRunCtrl::GetSingle()->ui->winmenu.Get();
        ASSERT_NE(menu, nullptr);
        // The stamp comes down at the end of the panel's lines; the prompt follows it by a second.
        ASSERT_TRUE(StepUntil([this] { return menu->hit && menu->hit->transform()->localScale().x > 1.5f; }, 20));
        const double stamp = engine::Time::realtimeSinceStartup();
        ASSERT_TRUE(StepUntil([] { return MessageBox::Current() != nullptr; }, 3));
        // The prompt is due one second after the stamp. The tolerance of 0.1 allows for about six
        // frames.
        EXPECT_NEAR(engine::Time::realtimeSinceStartup() - stamp, 1, 0.1);
        box = MessageBox::Current();
    }
    // Yes, then the pointer on the third star.
    void HoverThirdStar() {
        // Yes replaces the question with the star panel, and the frames that follow let the tap
        // play out before the stars are looked up.
        TapAt(Centre(box->yesButton->transform()));
        Step(4);
        auto* stars = box->starRoot->GetComponent<StarHandler>();
        ASSERT_TRUE(stars && stars->StarRoot && stars->StarRoot->transform()->childCount() == 5);
        // Index 2 is the third star, as the children count from zero.
        MoveTo(Centre(stars->StarRoot->transform()->Children()[2]));
        Step(3);
    }
    // Tests the condition before each frame, at 60 frames to the second, and once more after the
    // last: 3 seconds allow 180 frames. It stops on the frame where the condition first holds, so
    // a time read right after it is exact to a frame.
    template <typename F>
    bool StepUntil(F done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    // Corners 0 and 2 lie opposite each other, so their average is the middle. The transform must
    // be a RectTransform, since the cast does not check it.
    static engine::Vector2 Centre(engine::Transform* t) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Adds the move for the coming frame, so it has no effect until the next Step. It needs the
    // timeline that RestartWithTimeline sets up, even an empty one.
    static void MoveTo(engine::Vector2 at) {
        engine::InputEvent move;
        move.kind = engine::InputEvent::Kind::PointerMove;
        move.frame = engine::Time::frameCount() + 1;
        move.position = at;
        engine::EngineLoop::timeline()->Add(move);
    }
    // An empty list or a missing button counts as not grown. The limit of 0.99 leaves room for
    // rounding at the end of the growth.
    bool ButtonsGrown() const {
        for (auto& button : menu->rateOverObj)
            if (!button || button->transform()->localScale().x < 0.99f) return false;
        return !menu->rateOverObj.empty();
    }
    WinMenu* menu = nullptr;
    MessageBox* box = nullptr;
};

class RatemeInTheGameTest : public WinPromptFixture {
protected:
    void SetUp() override {
        WinPromptFixture::SetUp();
        // Restarts the engine, so it has to come before Reach(), whose scene and pointers would
        // not outlive it.
        RestartWithTimeline(R"({"events": []})");
        Reach();
    }
};

TEST_F(RatemeInTheGameTest, YesShowsTheStarsAndHoveringTheThirdLightsThree) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->text(), "Are you enjoying Police Chase ?");
    EXPECT_TRUE(box->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(box->okButton->gameObject()->activeSelf());
    HoverThirdStar();
    ASSERT_TRUE(box->starRoot->activeSelf());
    EXPECT_FALSE(box->messageBoxRoot->activeSelf());
    auto* stars = box->starRoot->GetComponent<StarHandler>();
    const auto& children = stars->StarRoot->transform()->Children();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(children[i]->gameObject()->GetComponent<engine::Image>()->sprite(),
                  i <= 2 ? stars->SelectedSprite : stars->UnselectedSprite)
            << "star " << i + 1;
    EXPECT_FALSE(ButtonsGrown()) << "the win panel's buttons wait for the answer";
    // Near a corner of the screen, away from the stars.
    MoveTo({5, 5});
    Step(3);
    EXPECT_EQ(children[0]->gameObject()->GetComponent<engine::Image>()->sprite(), stars->UnselectedSprite) << "left: unlit";
}

TEST_F(RatemeInTheGameTest, NoClosesThePromptAndTheWinPanelsButtonsGrowIn) {
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(ButtonsGrown());
    TapAt(Centre(box->noButton->transform()));
    Step(4);
    EXPECT_EQ(MessageBox::Current(), nullptr);
    EXPECT_TRUE(StepUntil([this] { return ButtonsGrown(); }, 1));
    // The won level, 1, is added behind the two stored ones, making the third and so bringing up
    // the prompt.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel", ""), "101,102,1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme", 0), 1);
}

// The prompt and the star panel over the win panel, photographed on an offscreen GL context.
class RatemeShotsTest : public WinPromptFixture {};

TEST_F(RatemeShotsTest, ThePromptAndTheStarPanelAreDrawnOverTheWinPanel) {
    // The first pass takes no picture. It finds the numbers of the frames on which the prompt and
    // the star panel are drawn, as a screenshot has to be ordered by frame number at a restart.
    RestartWithTimeline(R"({"events": []})");
    Reach();
    const long promptFrame = engine::Time::frameCount() + 1;
    Step();
    HoverThirdStar();
    const long starsFrame = engine::Time::frameCount() + 1;
    struct Shot {
        const char* file;
        long frame;
        bool stars;
    };
    // Each shot plays the game again from the start. Its steps must match those of the first pass
    // exactly, or the ordered frame would show another moment.
    for (const Shot& shot : {Shot{"rateme-prompt.png", promptFrame, false}, Shot{"rateme-stars.png", starsFrame, true}}) {
        const std::string path = std::string(TEST_BINARY_DIR) + "/" + shot.file;
        // Removes the picture of an earlier run, which could otherwise be read as if it were new.
        std::filesystem::remove(path);
        if (!RestartWithScreenshot(path, shot.frame, R"({"events": []})")) GTEST_SKIP() << "no offscreen GL context here";
        Reach();
        Step();
        if (shot.stars) {
            HoverThirdStar();
            Step();
        }
        auto picture = testing_support::PngImage::Read(path);
        ASSERT_TRUE(picture) << path;
        // The dialog's plate at the middle's left edge; the lit third star, gold, on the star panel.
        auto plate = picture->At(picture->width() / 2 - 320, picture->height() / 2);
        ASSERT_TRUE(plate);
        EXPECT_LT(plate->r, 80);
        EXPECT_LT(plate->b, 110);
        if (shot.stars) {
            auto star = picture->At(picture->width() / 2, picture->height() / 2 - 5);
            ASSERT_TRUE(star);
            // Much red with little blue makes gold; in a grey star the channels would be about
            // equal.
            EXPECT_GT(star->r, 200) << "lit";
            EXPECT_LT(star->b, 120) << "gold, not grey";
        }
    }
}

}  // namespace
