// The rate-me prompt as a player meets it after a win on the real game scene.

#include "ad_layer_fixture.h"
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

class RatemeInTheGameTest : public ads_testing::AdLayerFixture {
protected:
    void SetUp() override {
        AdLayerFixture::SetUp();
        RestartWithTimeline(R"({"events": []})");
        testing_support::QuietAds();
        // Two other levels were completed before: this win is the third.
        engine::PlayerPrefs::SetString("Rateme_nowLevel", "101,102");
        engine::PlayerPrefs::SetInt("NowLevel", 1);
        engine::PlayerPrefs::SetString("NowCar", "Car1");
        engine::PlayerPrefs::SetInt("Ctrl", 1);
        SDKManager::Instance();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Demo3_Mobile2").IsValid());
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
        EXPECT_NEAR(engine::Time::realtimeSinceStartup() - stamp, 1, 0.1);
        box = MessageBox::Current();
    }
    template <typename F>
    bool StepUntil(F done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static engine::Vector2 Centre(engine::Transform* t) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static void MoveTo(engine::Vector2 at) {
        engine::InputEvent move;
        move.kind = engine::InputEvent::Kind::PointerMove;
        move.frame = engine::Time::frameCount() + 1;
        move.position = at;
        engine::EngineLoop::timeline()->Add(move);
    }
    bool ButtonsGrown() const {
        for (auto& button : menu->rateOverObj)
            if (!button || button->transform()->localScale().x < 0.99f) return false;
        return !menu->rateOverObj.empty();
    }
    WinMenu* menu = nullptr;
    MessageBox* box = nullptr;
};

TEST_F(RatemeInTheGameTest, YesShowsTheStarsAndHoveringTheThirdLightsThree) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->text(), "Are you enjoying Police Chase ?");
    EXPECT_TRUE(box->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(box->okButton->gameObject()->activeSelf());
    TapAt(Centre(box->yesButton->transform()));
    Step(4);
    ASSERT_TRUE(box->starRoot->activeSelf());
    EXPECT_FALSE(box->messageBoxRoot->activeSelf());
    auto* stars = box->starRoot->GetComponent<StarHandler>();
    ASSERT_NE(stars, nullptr);
    const auto& children = stars->StarRoot->transform()->Children();
    ASSERT_EQ(children.size(), 5u);
    MoveTo(Centre(children[2]));
    Step(3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(children[i]->gameObject()->GetComponent<engine::Image>()->sprite(),
                  i <= 2 ? stars->SelectedSprite : stars->UnselectedSprite)
            << "star " << i + 1;
    EXPECT_FALSE(ButtonsGrown()) << "the win panel's buttons wait for the answer";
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
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel", ""), "101,102,1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme", 0), 1);
}

}  // namespace
