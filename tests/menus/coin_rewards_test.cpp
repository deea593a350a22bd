// Coin rewards on a small panel built in code, with time running and frozen: the delayed credit
// and its fly-up, the shown reward counted up with its multiplier, the video button switched off,
// unreadable texts, a credit pending at the scene's end, and the anchors by kind.

#include <gtest/gtest.h>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/sprites/text_mesh.h"
#include "menus/final_position.h"
#include "menus/get_reward_anim.h"
#include "menus/reward_responses.h"
#include "services/watch_ad_button_with_two_states.h"
#include "support/engine_fixture.h"

namespace {

// One frame at 60 frames a second, so a wait of 1.6 s covers about 96 frames.
constexpr double kFrame = 1.0 / 60.0;

// The parameter is the time scale. Each TEST_P below runs once at 1 and once at 0 with the same
// expected times, so a payout or animation that followed scaled time would fail the frozen run.
class CoinRewardsTest : public testing_support::EngineFixture, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        TimeManager::SetScale(GetParam());
        // ChangeCoin takes a difference, so adding the negated balance brings it to 0. The totals
        // expected below are then exactly what the test itself paid out.
        Main::Sington()->ChangeCoin(-Main::Sington()->coins);
        panel = engine::GameObject::Create("Offer");
        reward = panel->AddComponent<RewardResponses>();
    }
    void TearDown() override {
        // Set back before the base teardown, so the frozen run does not leave its scale of 0 to
        // whatever runs next.
        TimeManager::SetScale(1);
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    engine::TextMesh* AddText(const char* name, const std::string& text, bool active = true) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(panel->transform());
        // Switched before the text component is added, so a text wanted hidden is not active even
        // for a moment.
        go->SetActive(active);
        auto* mesh = go->AddComponent<engine::TextMesh>();
        mesh->SetText(text);
        return mesh;
    }
    // The fly-up: a hidden "+N" text copied for each play.
    GetRewardAnim* AddFlyUp() {
        auto* anchor = engine::GameObject::Create("CashAnim");
        anchor->transform()->SetParent(panel->transform());
        auto* anim = anchor->AddComponent<GetRewardAnim>();
        engine::TextMesh* plus = AddText("Plus", "+0", false);
        // AddText hangs the text under the panel; it moves under the anchor here, as it belongs to
        // the fly-up.
        plus->transform()->SetParent(anchor->transform());
        anim->targetText = plus->transform();
        reward->cashAnim = anchor;
        reward->cashAnimText = plus;
        Step(1);  // its start hides the fly-up until a payout
        return anim;
    }
    static int Coins() { return Main::Sington()->coins; }
    engine::GameObject* panel = nullptr;
    RewardResponses* reward = nullptr;
};

TEST_P(CoinRewardsTest, AFixedRewardIsCreditedAtOnceOrAfterItsFlyUpInRealTime) {
    reward->CoinReward(500);
    EXPECT_EQ(Coins(), 500) << "no fly-up: at once";

    GetRewardAnim* anim = AddFlyUp();
    // From here the first 500 are already in the balance, so Coins() stays at 500 while the second
    // credit waits and reaches 1000 when it lands.
    reward->CoinReward(500);
    Step(1, kFrame);
    // Copies are told from the hidden template by the "(Clone)" in their names; the template
    // itself is called "Plus".
    auto copies = [] {
        int n = 0;
        for (auto* text : engine::FindObjectsOfType<engine::TextMesh>())
            if (text->gameObject()->name().find("(Clone)") != std::string::npos) ++n;
        return n;
    };
    ASSERT_EQ(copies(), 1);
    engine::TextMesh* copy = nullptr;
    for (auto* text : engine::FindObjectsOfType<engine::TextMesh>())
        if (text->gameObject()->name().find("(Clone)") != std::string::npos) copy = text;
    EXPECT_EQ(copy->text(), "+500");
    // The checks follow one timeline from the payout: about 1.6 s for the end of the rise, 1.8 s
    // for the fade under way, and 2.2 s for the credit made and the copy gone.
    StepSeconds(1.6, kFrame);
    EXPECT_NEAR(copy->transform()->localPosition().y, anim->moveOffset, 1.0) << "risen for 1.6 s";
    EXPECT_EQ(Coins(), 500) << "not yet";
    StepSeconds(0.2, kFrame);
    EXPECT_LT(copy->color().a, 0.9f) << "fading for 0.4 s";
    StepSeconds(0.4, kFrame);
    EXPECT_EQ(Coins(), 1000) << "credited after 2 s of real time";
    EXPECT_EQ(copies(), 0) << "the copy removes itself";
}

TEST_P(CoinRewardsTest, AShareOfTheShownRewardCountsUpRaisesTheMultiplierAndTakesTheVideoButtonAway) {
    engine::TextMesh* shown = AddText("Reward", "300");
    engine::TextMesh* multi = AddText("Multi", "x1");
    auto* button = panel->AddComponent<WatchAdButtonWithTwoStates>();
    auto* available = engine::GameObject::Create("Available");
    button->availableObject = available;
    reward->TargetText = shown;
    reward->TargetMultiText = multi;
    AddFlyUp();

    // The argument is a share of the number shown: 1 times 300 credits 300 at once, and the text
    // then counts from 300 up to 600.
    reward->CoinRewardWithAnim(1);
    EXPECT_EQ(Coins(), 300) << "credited at once";
    // At 3 s the count is still running, so only a range can be checked. The multiplier has
    // already gone from x1 to x2, while the video button stays enabled until the count is over.
    StepSeconds(2 + 1, kFrame);
    long long midway = std::stoll(shown->text());
    EXPECT_GT(midway, 300);
    EXPECT_LT(midway, 600);
    EXPECT_EQ(multi->text(), "x2");
    EXPECT_TRUE(button->enabled());
    // About 4.2 s after the payout the count has finished, and only then are the button disabled
    // and its available object hidden. The balance still reads 300, so the count is display only.
    StepSeconds(1.2, kFrame);
    EXPECT_EQ(shown->text(), "600");
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(available->activeSelf());
    EXPECT_EQ(Coins(), 300);

    shown->SetText("301");
    multi->SetText("x2");
    // Half of 301 is 150.5, cut to 150, and 300 + 150 gives 450.
    reward->CoinRewardWithAnim(0.5f);
    EXPECT_EQ(Coins(), 450) << "half of 301, cut";
    StepSeconds(2.1, kFrame);
    EXPECT_EQ(multi->text(), "x3");

    // This form takes a number of coins instead of a share: 450 + 200 gives 650. The multiplier is
    // not read from the text here, so the missing value of -1 is raised by one and shown as x0,
    // although the text said x3.
    reward->CoinCountRewardWithAnim(200);
    EXPECT_EQ(Coins(), 650);
    StepSeconds(2.1, kFrame);
    EXPECT_EQ(multi->text(), "x0") << "no multiplier given reads -1";
}

TEST_P(CoinRewardsTest, UnreadableTextsNeverStopThePayout) {
    engine::TextMesh* shown = AddText("Reward", "lots");
    engine::TextMesh* multi = AddText("Multi", "xx");
    reward->TargetText = shown;
    reward->TargetMultiText = multi;
    AddFlyUp();
    // "lots" reads as 0, and a full share of 0 credits nothing, but the call must still return
    // normally.
    reward->CoinRewardWithAnim(1);
    EXPECT_EQ(Coins(), 0) << "read as 0";
    // The shown reward is passed in as a number here, so the payout does not depend on the
    // unreadable text.
    reward->CoinCountRewardWithAnim(0, 70, 1);
    EXPECT_EQ(Coins(), 70);
    // Longer than the 4.2 s the count needed in the test above, so the texts have reached their
    // final state.
    StepSeconds(4.5, kFrame);
    EXPECT_EQ(multi->text(), "xx") << "left as it is";
    EXPECT_EQ(shown->text(), "70") << "counted from the given reward";
}

TEST_P(CoinRewardsTest, ACreditStillPendingIsPaidAtTheScenesEndAndOnlyOnce) {
    AddFlyUp();
    reward->CoinReward(500);
    StepSeconds(0.5, kFrame);
    // The delay is 2 s, so after half a second the coins are still held by the component and not
    // yet in the balance.
    EXPECT_EQ(reward->pendingCoins(), 500);
    // Loading another scene destroys the panel together with the waiting credit, which has to be
    // paid on the way out.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Setting").IsValid());
    Step(2, kFrame);
    EXPECT_EQ(Coins(), 500);
    // Runs past the moment the delayed credit was due, so a timer that outlived the panel would
    // show up as 1000.
    StepSeconds(2.5, kFrame);
    EXPECT_EQ(Coins(), 500) << "never twice";
}

// The generator names the two runs Running and Frozen, so a failure tells at once which time scale
// broke.
INSTANTIATE_TEST_SUITE_P(TimeScale, CoinRewardsTest, testing::Values(1.0f, 0.0f),
                         [](const testing::TestParamInfo<float>& p) { return p.param == 0 ? std::string("Frozen") : std::string("Running"); });

class FinalPositionTest : public testing_support::EngineFixture {};

TEST_F(FinalPositionTest, TheLastAddedAnchorOfAKindAnswersAndTheNamedWindowStandsIn) {
    // The object is inactive while its kind is set and is switched on last, so the component
    // becomes active with the right kind already in place.
    auto anchor = [](const char* name, FinalPosition::PositionType type) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* p = go->AddComponent<FinalPosition>();
        p->positionType = type;
        go->SetActive(true);
        return p;
    };
    // With neither an anchor of that kind nor an object called FWindow in the scene, the lookup
    // gives null.
    EXPECT_EQ(FinalPosition::GetFWindow(), nullptr);
    auto* window = engine::GameObject::Create("FWindow");
    EXPECT_EQ(FinalPosition::GetFWindow(), window->transform()) << "the named object stands in";
    FinalPosition* first = anchor("First", FinalPosition::PositionType::Money);
    FinalPosition* second = anchor("Second", FinalPosition::PositionType::Money);
    anchor("Gold", FinalPosition::PositionType::Gold);
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money), second);
    // Switching the newer anchor off hands the kind back to the older one, so earlier anchors have
    // to be remembered and not replaced.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money), first);
    engine::DestroyImmediate(first->gameObject());
    // The first anchor is destroyed and the second is still inactive, so none is left to answer.
    // The Gold anchor must not stand in for Money.
    EXPECT_EQ(FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money), nullptr);
    // A real anchor of the kind wins over the object found by name, which still exists at this
    // point.
    FinalPosition* fw = anchor("Anchor", FinalPosition::PositionType::FWindow);
    EXPECT_EQ(FinalPosition::GetFWindow(), fw->transform());
}

}  // namespace
