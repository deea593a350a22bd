/*
 * Checks that click records and the installed flag survive a restart, and that stored text which
 * cannot be read gives defaults. PromotPlayerPrefs keeps the record lists in memory and stores
 * them as JSON in PlayerPrefs. Forget drops the memory, so the next read comes from the stored
 * text.
 */
#include "promotion/data/promot_player_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using engine::PlayerPrefs;

class PromotPlayerPrefsTest : public testing_support::EngineFixture {};

TEST_F(PromotPlayerPrefsTest, ClicksAreRecordedAndReadBackAfterARestart) {
    EXPECT_FALSE(PromotPlayerPrefs::hasSendInstalledEvent());
    EXPECT_TRUE(PromotPlayerPrefs::GetInnerInstallOtherRecordData().empty());
    PromotResponseGameInfo game;
    game.game_id = "g7";
    game.name = "Chase \xC3\xA9";
    game.url = "https://play.test/details?id=com.g7";
    PromotPlayerPrefs::AddInnerInstallOtherClickEvent(&game, "a", "p", "");
    // A second click on the same game adds a second record instead of replacing the first; looking
    // up g7 returns the earlier one.
    PromotPlayerPrefs::AddInnerInstallOtherClickEvent(&game, "a2", "p2", "");
    // The lookup returns a pointer into the list, so this changes the record in place. The save
    // that follows carries the flag into the stored text.
    PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent("g7")->hasSendInnerInstallOther = true;
    PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
    auto& broadcast = PromotPlayerPrefs::AddBroadcastFirstClickEvent("g", "b");
    // Without a game of its own the record leaves gameId empty, and GetSendGameId falls back to
    // the broadcast's id.
    EXPECT_EQ(broadcast.gameId, "");
    EXPECT_EQ(broadcast.showBroadcast_game_id, "g");
    EXPECT_EQ(broadcast.GetSendGameId(), "g");
    PromotPlayerPrefs::SetHasSendInstalledEvent(true);
    PlayerPrefs::Save();

    PromotPlayerPrefs::Forget();  // a new run on the same preferences
    EXPECT_TRUE(PromotPlayerPrefs::hasSendInstalledEvent());
    auto& records = PromotPlayerPrefs::GetInnerInstallOtherRecordData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].promot_account_id, "a");
    EXPECT_EQ(records[0].gameName, "Chase \xC3\xA9");
    EXPECT_TRUE(records[0].hasSendInnerInstallOther);
    EXPECT_FALSE(records[1].hasSendInnerInstallOther);
    EXPECT_EQ(PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent("g7"), &records[0]);
    EXPECT_NE(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b"), nullptr);
    // Fixes the start of the stored text: the order of the fields and the upper-case hex of the
    // escaped letter.
    EXPECT_EQ(PlayerPrefs::GetString(PromotPlayerPrefs::InnerInstallOtherRecordDatasKey).rfind(
                  R"([{"gameName":"Chase \u00E9","gameId":"g7","gameUrl":)", 0),
              0u);
}

TEST_F(PromotPlayerPrefsTest, StoredTextsThatDoNotReadGiveTheirDefaults) {
    engine::Log::SetEchoToStderr(false);
    // The flag follows the stored text at every call, unlike the record lists below.
    for (auto [text, expected] : {std::pair{"true", true}, {"True", true}, {"yes", false}, {"", false}}) {
        PlayerPrefs::SetString(PromotPlayerPrefs::HasSendInstallEventKey, text);
        EXPECT_EQ(PromotPlayerPrefs::hasSendInstalledEvent(), expected) << text;
    }
    PlayerPrefs::SetString(PromotPlayerPrefs::InnerFirstClickRecordDatasKey, "{broken");
    EXPECT_TRUE(PromotPlayerPrefs::GetInnerFirstClickRecordData().empty());
    PlayerPrefs::SetString(PromotPlayerPrefs::InnerFirstClickRecordDatasKey, "[{\"gameId\":\"late\"}]");
    EXPECT_TRUE(PromotPlayerPrefs::GetInnerFirstClickRecordData().empty());  // read once per run
    // A null game is accepted. Adding stores the list held in memory, which overwrites the text
    // containing the late record.
    PromotPlayerPrefs::AddInnerFirstClickEvent(nullptr, "a", "p", "");
    EXPECT_EQ(PlayerPrefs::GetString(PromotPlayerPrefs::InnerFirstClickRecordDatasKey).find("late"), std::string::npos);
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
