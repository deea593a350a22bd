/*
 * Pins the wire format and the reading rules of the promotion messages without a server. Text
 * conversions come first, then request bodies compared character by character, then replies parsed
 * from JSON literals, and last the media and kind derived from a broadcast. Parsed replies go
 * through two stages: ToObject fills the raw fields, and ExplainValues then works out the values
 * that the query methods use. Conversions that fail fall back to a default and log an error, so
 * the tests that provoke them hold a LogCapture from their first line.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_flag.h"
#include "promotion/net/promot_request_bodies.h"
#include "promotion/net/promot_responses.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using engine::LogCapture;
using engine::LogLevel;

class PromotMessagesTest : public testing_support::EngineFixture {};

TEST_F(PromotMessagesTest, ConvertersReadSwitchesNumbersAndListsInTheInvariantForm) {
    LogCapture log;
    engine::Log::SetEchoToStderr(false);
    // Surrounding spaces and letter case are ignored, so " ON " and "True" read as true, while
    // "yes" is no accepted word and reads as false. emptyValue is the result for an empty input
    // alone; in the rows for "off", "no", "yes", " ON ", "True" and "1" it is the opposite of the
    // expected result, so a wrong fall back to it would show.
    struct BoolCase {
        const char* input;
        bool emptyValue, expected;
    } bools[] = {{" ON ", false, true}, {"0", false, false}, {"off", true, false}, {"no", true, false},
                 {"yes", true, false},  {"", true, true},    {"True", false, true}, {"1", false, true}};
    for (const auto& c : bools) EXPECT_EQ(JsonCustom::StringForceToBool(c.input, c.emptyValue), c.expected) << c.input;

    EXPECT_EQ(JsonCustom::StringForceToInt(" 42 "), 42);
    EXPECT_EQ(JsonCustom::StringForceToInt("+7"), 7);
    // A number has to use up the whole text: "4x" gives 0 rather than 4, and leaves the error line
    // checked below.
    EXPECT_EQ(JsonCustom::StringForceToInt("4x"), 0);
    EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat("4.5"), 4.5f);
    EXPECT_FLOAT_EQ(JsonCustom::StringForceToFloat("4,5"), 0.0f);  // the invariant form only
    EXPECT_DOUBLE_EQ(JsonCustom::StringForceToDouble("-0.25"), -0.25);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StringTryToParse Int32 error. input:(4x)"));

    EXPECT_EQ(JsonCustom::StringForceToListInt("1,3,5"), (std::vector<int>{1, 3, 5}));
    // Square brackets or a pair of quotes around the list are dropped before it is split.
    EXPECT_EQ(JsonCustom::StringForceToListInt("[2, 4]"), (std::vector<int>{2, 4}));
    EXPECT_EQ(JsonCustom::StringForceToListInt("\"2,4\""), (std::vector<int>{2, 4}));
    // An empty entry keeps its place as 0, so "1,,2" gives three numbers. A lone quote likewise
    // leaves one empty entry and gives {0}, whereas an empty text gives no entries at all.
    EXPECT_EQ(JsonCustom::StringForceToListInt("1,,2"), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(JsonCustom::StringForceToListInt("\""), (std::vector<int>{0}));
    EXPECT_TRUE(JsonCustom::StringForceToListInt("").empty());

    EXPECT_EQ(JsonCustom::StringForceToEnum<PromotResourceType>("ShortVideo"), PromotResourceType::ShortVideo);
    // An enum reads from its name or from its number, so "ShortVideo" and "4" meet in the same
    // value. A number without an enumerator, such as 9, falls back to Icon, whose own number is 0.
    EXPECT_EQ(JsonCustom::StringForceToEnum<PromotResourceType>("4"), PromotResourceType::ShortVideo);
    EXPECT_EQ(JsonCustom::StringForceToEnum<PromotResourceType>("9"), PromotResourceType::Icon);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StringForceToEnum PromotResourceType. error. input:(9)"));
    EXPECT_EQ(JsonCustom::EnumIntToString(std::vector<PromotResourceType>{PromotResourceType::Icon, PromotResourceType::BroadcastVideo}),
              (std::vector<std::string>{"0", "102"}));
}

TEST_F(PromotMessagesTest, BodiesAreCompactAsciiWithUpperCaseEscapes) {
    // The comparison is on the whole text, so field order and the absence of spaces count as well.
    // Enums are sent as their number in quotes: Android becomes "0".
    EXPECT_EQ(JsonCustom::WriteBody(PromotRequestBodyGameKey("com.test.game", PromotPlatformType::Android).ToJsonValue()),
              R"({"bundle":"com.test.game","platform":"0"})");
    // The page is passed as the number 3 but is written as the text "3", like the enum numbers in
    // the list.
    EXPECT_EQ(JsonCustom::WriteBody(PromotRequestBodyResourceTypeAndPage(
                                        "b", PromotPlatformType::IOS, 3, {PromotResourceType::Icon, PromotResourceType::ShortVideo})
                                        .ToJsonValue()),
              R"({"bundle":"b","platform":"1","resource_type":["0","4"],"page":"3"})");
    EXPECT_EQ(JsonCustom::WriteBody(PromotEventBodyDeviceAndPromotIds{"d", {{"g1", {"7", "8"}}}}.ToJsonValue()),
              R"({"device_id":"d","info":[{"game_id":"g1","resource_ids":["7","8"]}]})");
    // Input is UTF-8 and output plain ASCII. The bytes C3 A9 are U+00E9 and give one escape; F0 9F
    // 98 80 is U+1F600, beyond 16 bits, and so gives the surrogate pair D83D DE00. A byte that is
    // not valid UTF-8 becomes U+FFFD, 7F is escaped like a control character, and the slash stays
    // as it is.
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {{"caf\xC3\xA9", R"("caf\u00E9")"},
                 {"a\"b\\c", R"("a\"b\\c")"},
                 {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
                 {"\x01\x7F", R"("\u0001\u007F")"},
                 {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
                 {"\xFF", R"("\uFFFD")"},
                 {"~ /", R"("~ /")"}};
    for (const auto& c : cases) EXPECT_EQ(JsonCustom::QuoteText(c.text), c.written) << c.written;
}

TEST_F(PromotMessagesTest, RepliesReadLenientlyAndAWrongStructureFailsTheParse) {
    LogCapture log;
    engine::Log::SetEchoToStderr(false);
    PromotResponseBodyPromotFlag flag;
    // The reply mixes a number for a bool, a number for a text and a member that the type does not
    // know; none of these fails the parse.
    ASSERT_TRUE(JsonCustom::ToObject(
        R"({"code":"0000","enable_promote_other":1,"enable_cash_ad_banner":" ON ","enable_interstitial_pos":"1,3,5",
            "game_id":12345,"account_url":"https://a","unknown":{"x":1}})",
        flag, "PromotResponseBodyPromotFlag"));
    EXPECT_TRUE(flag.enable_promote_other);
    EXPECT_EQ(flag.game_id, "12345");  // a scalar for a text reads as its JSON text
    EXPECT_TRUE(flag.CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));  // not explained yet
    // Only from here does the list "1,3,5" restrict the positions; before it, GamePlay was still
    // allowed although the list leaves it out.
    flag.ExplainValues();
    EXPECT_TRUE(flag.CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
    EXPECT_TRUE(flag.CheckAllowInterstitialAd(InterstitialAdPosition::GameFail));
    EXPECT_FALSE(flag.CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay));
    EXPECT_TRUE(PromotResponseBodyPromotFlag::ReadSwitch(flag.enable_cash_ad_banner));
    // The reply has no enable_offerwall, and a switch left out counts as on.
    EXPECT_TRUE(PromotResponseBodyPromotFlag::ReadSwitch(flag.enable_offerwall));

    // For a bool member, 1 is true but 2 is not, so this is no test for non-zero; a quoted "true"
    // is accepted too.
    for (auto [json, expected] : {std::pair{"1", true}, {"2", false}, {"\"true\"", true}}) {
        PromotResponseBodyPromotFlag f;
        ASSERT_TRUE(JsonCustom::ToObject(std::string(R"({"enable_promote_other":)") + json + "}", f, "flag"));
        EXPECT_EQ(f.enable_promote_other, expected) << json;
    }

    PromotResponseBodyOnPromotGames games;
    ASSERT_TRUE(JsonCustom::ToObject(
        R"({"code":"0000","inner_games":[{"name":"Cops &amp; Robbers","game_id":"g1","install":" 100 - 500 ","rating_value":"4.25",
            "resources":[{"resource_id":"1","resource_type":"4"},{"resource_id":"2","resource_type":"ShortVideo"},
                         {"resource_id":"3","resource_type":4},{"resource_id":"4","resource_type":9}],
            "tags":[{"tag_id":"t1"},{"tag_id":"t2"}]}],
            "ext_games":[{"game_id":"g2"}]})",
        games, "PromotResponseBodyOnPromotGames"));
    // The names, the numbers to show and the lists below are checked after this step, when the raw
    // texts have been worked out.
    games.ExplainValues();
    const auto& game = games.inner_games.at(0);
    EXPECT_EQ(game.name, "Cops & Robbers");
    // The install range " 100 - 500 " is shown by its lower end, without the spaces.
    EXPECT_EQ(game.GetInstallCountShowString(), "(100)");
    // 4.25 lies exactly halfway between two one-digit results, and the expected text takes the
    // lower one.
    EXPECT_EQ(game.GetRatingValueShowString(), "(4.2)");
    EXPECT_EQ(game.GetTagIds(), (std::vector<std::string>{"t1", "t2"}));
    // Entries 0 to 2 give the type as "4", as "ShortVideo" and as a bare 4, and all mean the same.
    // Entry 3 has the unknown 9, which falls back to Icon without failing the whole reply.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.resources[i].resource_type, PromotResourceType::ShortVideo);
    EXPECT_EQ(game.resources[3].resource_type, PromotResourceType::Icon);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StringForceToEnum PromotResourceType"));
    std::vector<PromotResponseGameInfoAndResource> list;
    // Without special games the inner and the external game both count, which makes 2. Once a
    // special game is added, the result is 1: the special list takes the place of the other two
    // instead of joining them.
    EXPECT_EQ(games.SetPromotGameList(list), 2);
    games.special_games.push_back(games.ext_games[0]);
    EXPECT_EQ(games.SetPromotGameList(list), 1);
    EXPECT_TRUE(games.CheckIfInSpecialGameList("g2"));

    // Besides texts that are no JSON, these hold valid JSON of the wrong shape: an array at the
    // top, an object or a text where a list belongs, a list where a text belongs. Each makes
    // ToObject return false rather than throw or hand back a half-read success.
    for (const char* broken : {"", "not json", "[1,2]", R"({"inner_games":{"a":1}})", R"({"code":["0000"]})",
                               R"({"inner_games":[{"resources":"x"}]})"}) {
        PromotResponseBodyOnPromotGames out;
        EXPECT_FALSE(JsonCustom::ToObject(broken, out, "PromotResponseBodyOnPromotGames")) << broken;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Json To PromotResponseBodyOnPromotGames Error. json: not json -> Exception:"));
}

TEST_F(PromotMessagesTest, BroadcastsDeriveTheirMediaAndKind) {
    PromotResponseBroadcastInfo broadcast;
    broadcast.content = "news";
    // The query and the fragment are cut off before the name is taken, giving "clip.mp4"; the id
    // is that name without its extension, "clip".
    broadcast.video = "https://cdn.test/media/clip.mp4?v=2#t";
    EXPECT_EQ(broadcast.CheckBroadcastType(), PromotBroadcastType::TextAndMedia);
    EXPECT_EQ(broadcast.imageResourceInfo(), nullptr);
    const auto* video = broadcast.videoResourceInfo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->name, "clip.mp4");
    EXPECT_EQ(video->resource_id, "clip");
    EXPECT_EQ(video->resource_type, PromotResourceType::BroadcastVideo);
    EXPECT_EQ(BroadcastFileName("https://cdn.test/a/b.png"), "b.png");
    // The fragment holds a slash of its own, so it has to go before the last slash is looked for;
    // otherwise the name would be "y".
    EXPECT_EQ(BroadcastFileName("https://cdn.test/a/b.png#x/y"), "b.png");

    PromotResponseBroadcastInfo empty;
    EXPECT_EQ(empty.CheckBroadcastType(), PromotBroadcastType::None);
    empty.content = "later";
    EXPECT_EQ(empty.CheckBroadcastType(), PromotBroadcastType::TextOnly);  // None is worked out again

    using T = PromotBroadcastType;
    // A kind passes when the list holds it, when the list is empty, or when the list holds None,
    // which stands for no restriction.
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({T::TextOnly}, T::TextOnly));
    EXPECT_FALSE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({T::TextOnly}, T::MediaOnly));
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({T::None, T::TextOnly}, T::MediaOnly));
    EXPECT_TRUE(PromotResponseBroadcastInfo::CheckContainInDisplayTypes({}, T::MediaOnly));
}

}  // namespace
