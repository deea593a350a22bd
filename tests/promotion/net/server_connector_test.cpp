/*
 * Tests the client side of the promotion server: how requests are signed, what is posted where,
 * and what the caller hears when something goes wrong. Requests are coroutines started on a host
 * component; frames are stepped until a callback has stored its outcome in a local variable. A
 * local HTTPS server records the requests and can be scripted per path to answer with an error,
 * drop the connection or hold the reply. Settings, the signing time and the busy flag are static
 * state of the connector and its settings, so tests that change them must leave or start from a
 * known state.
 */
#include "promotion/net/server_connector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "sdk/device/device_bridge.h"
#include "support/engine_fixture.h"
#include "support/promotion_test_server.h"

namespace {
using namespace PromotSystem;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::PromotionTestServer;
using testing_support::ReplyFault;
using testing_support::ServedReply;

class ConnectorHost : public engine::Component {
    ENGINE_COMPONENT(ConnectorHost)
};
ENGINE_REGISTER_COMPONENT(ConnectorHost, "ConnectorHost", engine::Component)

TEST(ServerSignature, MatchesTheVectorWhateverTheOrderOfKeysAndSpaces) {
    ServerSettings settings;
    settings.address = "https://127.0.0.1:1";
    settings.appKey = PromotionTestServer::kAppKey;
    settings.appSecretId = PromotionTestServer::kAppSecretId;
    ServerSettings::Set(settings);
    const std::string stamp = "1700000000000";
    // Both bodies hold the same pairs in a different order and must give the same digest, so the
    // signature does not depend on the order in which a body was written.
    EXPECT_EQ(ServerConnector::GetSign(R"({"bundle":"com.test.game","platform":"0"})", stamp),
              "3d2e806deff35d0b21115594ed9a8dfdf6a40321");
    EXPECT_EQ(ServerConnector::GetSign(R"({"platform":"0","bundle":"com.test.game"})", stamp),
              "3d2e806deff35d0b21115594ed9a8dfdf6a40321");
    // "g 1" and "g1" give the same digest: spaces are left out of what is signed, even those
    // inside a value.
    EXPECT_EQ(ServerConnector::GetSign(R"({"game_id":"g 1","lang":"English"})", stamp),
              "d52e4405538e62a94253a8f46661897941fa7d7d");
    EXPECT_EQ(ServerConnector::GetSign(R"({"game_id":"g1","lang":"English"})", stamp),
              "d52e4405538e62a94253a8f46661897941fa7d7d");
    // The time is part of the signature, so it has to be fixed for the whole URL to be comparable
    // with a literal.
    ServerConnector::SetTimeStampForTests(1700000000000);
    std::string url = "https://127.0.0.1:1/game/promote/enable";
    // The URL is extended in place by timestamp, sign and appkey, in that order. The sign equals
    // the first digest above, as body and stamp are the same.
    ServerConnector::SignConnectUrl(url, R"({"bundle":"com.test.game","platform":"0"})");
    EXPECT_EQ(url, "https://127.0.0.1:1/game/promote/enable?timestamp=1700000000000&sign=3d2e806deff35d0b21115594ed9a8dfdf6a40321"
                   "&appkey=0123456789abcdef0123456789abcdef");
    // Scheme, host, port and query all go; the bare path that is left carries neither key nor
    // signature.
    EXPECT_EQ(ServerConnector::CullURLAddress(url), "/game/promote/enable");
    // Both the fixed time and the settings would outlive this test, which has no fixture to clear
    // them.
    ServerConnector::SetTimeStampForTests(0);
    ServerSettings::Reset();
}

class ServerConnectorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        ASSERT_TRUE(server.http().running());
        host = engine::GameObject::Create("Host")->AddComponent<ConnectorHost>();
        // The busy flag is static, so a request cut off in an earlier test could otherwise make
        // the first one here fail.
        ServerConnector::SetInActioning(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) { return StepUntilWall(done, wallSeconds); }
    // Runs a switch request; its outcome lands in 'outcome'.
    engine::RoutineId Flag(std::string& outcome) {
        // The callbacks keep a reference to outcome, so the caller's string must live as long as
        // the routine. A reply without a game id gives "ok " with nothing after it, and a failure
        // gives "fail" directly followed by the text.
        return host->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.test.game", PromotPlatformType::Android,
            [&](PromotResponseBodyPromotFlag& reply) { outcome = "ok " + reply.game_id; },
            [&](const std::string& text) { outcome = "fail" + text; }));
    }

    PromotionTestServer server;
    ConnectorHost* host = nullptr;
};

TEST_F(ServerConnectorTest, EachOperationPostsItsSignedBodyToItsPath) {
    int answered = 0;
    auto ok = [&](PromotResponseBodyBaseMessage&) { ++answered; };
    auto fail = [&](const std::string& text) { ADD_FAILURE() << text; };
    using Types = std::vector<PromotResourceType>;
    // Building a case creates the routine without starting it. The path and body stay behind in
    // the case after the routine is moved out, for the comparison with what the server received.
    struct Case {
        engine::Routine routine;
        const char* path;
        const char* body;
    } cases[] = {
        {ServerConnector::RequestPromotGameList("b", PromotPlatformType::Android, [&](auto&) { ++answered; }, fail,
                                                Types{PromotResourceType::Icon}),
         "/game/promote/active/list", R"({"bundle":"b","platform":"0","resource_type":["0"]})"},
        {ServerConnector::RequestUnPromotGameList("b", PromotPlatformType::Android, 2, [&](auto&) { ++answered; }, fail,
                                                  Types{PromotResourceType::ShortVideo}),
         "/game/promote/inactive/list", R"({"bundle":"b","platform":"0","resource_type":["4"],"page":"2"})"},
        {ServerConnector::RequestGamePromotResources([&](auto&) { ++answered; }, fail,
                                                     {PromotRequestBodyGameIDResourceType("g", Types{PromotResourceType::Icon})}),
         "/game/resource/list", R"({"game_ids":[{"game_id":"g","resource_type":["0"]}]})"},
        {ServerConnector::RequestGameBroadcastList("g", "English", [&](auto&) { ++answered; }, fail), "/game/broadcast",
         R"({"game_id":"g","lang":"English"})"},
        {ServerConnector::SendGameInstalledEvent("g", "Europe/Paris", "French", ok, fail), "/statistic/game/install",
         R"({"game_id":"g","country":"Europe/Paris","lang":"French"})"},
        {ServerConnector::SendGameInnerInstallOtherEvent("g", "a", "p", "", ok, fail), "/statistic/game/innerinstall",
         R"({"game_id":"g","promot_account_id":"a","promot_game_id":"p","promot_broadcast_id":""})"},
        {ServerConnector::SendGameInnerFirstClickEvent("g", "a", "p", "b", ok, fail), "/statistic/game/innerfirstclick",
         R"({"game_id":"g","promot_account_id":"a","promot_game_id":"p","promot_broadcast_id":"b"})"},
        {ServerConnector::SendGameInnerEachClickEvent("g", "a", "p", "b", ok, fail), "/statistic/game/inneratclick",
         R"({"game_id":"g","promot_account_id":"a","promot_game_id":"p","promot_broadcast_id":"b"})"},
        {ServerConnector::SendBroadcastDisplayEvent("g", "b", ok, fail), "/statistic/game/broadcast/show",
         R"({"game_id":"g","promot_broadcast_id":"b"})"},
        {ServerConnector::SendGameFavoriteTagEventEvent("g", {"t1", "t2"}, ok, fail), "/statistic/game/favorite",
         R"({"game_id":"g","tags":["t1","t2"]})"},
    };
    int count = 0;
    for (auto& c : cases) {
        host->StartCoroutine(std::move(c.routine));
        ++count;
    }
    // These three bodies hold the device id, which differs between machines, so they stand outside
    // the table and are later checked for that field instead of for their full text.
    host->StartCoroutine(ServerConnector::SendDisplayedEvenst(ok, fail, {{"g", {"1"}}}));
    host->StartCoroutine(ServerConnector::SendClickEvenst(ok, fail, {{"g", {"2"}}}));
    host->StartCoroutine(ServerConnector::SendGameStartEvent("b", PromotPlatformType::Android, ok, fail));
    count += 3;
    // The routines run side by side, so this waits for the number of answers, not for a certain
    // order. A failed request adds a test failure and no answer, which ends here as a time-out.
    ASSERT_TRUE(StepUntil([&] { return answered == count; }));
    std::string flag;  // after the un-promoted list, which held the busy flag
    Flag(flag);
    ASSERT_TRUE(StepUntil([&] { return !flag.empty(); }));
    EXPECT_EQ(server.refused(), 0);
    auto requests = server.Requests();
    for (const auto& c : cases) {
        // Found by path, since the order of arrival is not fixed.
        auto found = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == c.path; });
        ASSERT_NE(found, requests.end()) << c.path;
        EXPECT_EQ(found->body, c.body) << c.path;
    }
    for (const char* path : {"/statistic/resource/show", "/statistic/resource/click", "/statistic/game/start"}) {
        auto found = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
        ASSERT_NE(found, requests.end()) << path;
        EXPECT_NE(found->body.find(R"("device_id":")"), std::string::npos) << found->body;
    }
    EXPECT_EQ(server.Count("/game/promote/enable"), 1);
    EXPECT_EQ(flag, "ok ");
}

TEST_F(ServerConnectorTest, TheBusyFlagKeepsOneSwitchRequestInFlight) {
    std::string first, second, third;
    Flag(first);
    // No frame is stepped between the two calls: the second is turned down within StartCoroutine
    // itself, while the first already holds the flag.
    Flag(second);
    EXPECT_EQ(second, "failWait For Last One Request");
    EXPECT_TRUE(ServerConnector::inActioning());
    ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, "ok ");
    EXPECT_FALSE(ServerConnector::inActioning());
    Flag(third);
    ASSERT_TRUE(StepUntil([&] { return !third.empty(); }));
    // The first and the third reached the server; the one turned down in between was never sent.
    EXPECT_EQ(server.Count("/game/promote/enable"), 2);

    // Stopped by its owner while waiting: the flag goes with it.
    server.Script("/game/promote/enable", ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
    std::string stopped;
    // The held reply keeps this request waiting for certain, so stopping it hits the middle of its
    // flight.
    engine::RoutineId id = Flag(stopped);
    Step();
    host->StopCoroutine(id);
    EXPECT_FALSE(ServerConnector::inActioning());
    // A stopped request calls neither callback, so the owner hears nothing about it.
    EXPECT_TRUE(stopped.empty());
}

TEST_F(ServerConnectorTest, ARetryFromTheFailCallbackKeepsTheFlag) {
    server.Script("/game/promote/enable", ServedReply::Text("down", 500));
    int fails = 0;
    // The callback starts a new request from within the failing one. That works only if the
    // failing request gives up the flag before it calls back, and does not clear it again
    // afterwards. The function captures itself by reference and has to stay in scope until the
    // last request ends; the counter limits it to one retry.
    std::function<void(const std::string&)> retry = [&](const std::string&) {
        if (++fails == 1) {
            // Scripted before the retry starts, so that the retry is the request that gets the
            // held reply.
            server.Script("/game/promote/enable", ServedReply::Json(R"({"code":"0000"})").With(ReplyFault::Held));
            host->StartCoroutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android, nullptr, retry));
        }
    };
    host->StartCoroutine(ServerConnector::RequestGamePromotFlag("b", PromotPlatformType::Android, nullptr, retry));
    ASSERT_TRUE(StepUntil([&] { return fails == 1 && server.Count("/game/promote/enable") == 2; }));
    // Gives the first routine a few more frames to finish. Were it to clear the flag on its way
    // out, the check below would find it free although the retry is still waiting.
    Step(3);
    EXPECT_TRUE(ServerConnector::inActioning());  // the retry's, still in flight
    std::string blocked;
    Flag(blocked);
    EXPECT_EQ(blocked, "failWait For Last One Request");
    // Lets the held reply go, so the retry can end and free the flag.
    server.http().Release();
    ASSERT_TRUE(StepUntil([&] { return !ServerConnector::inActioning(); }));
}

TEST_F(ServerConnectorTest, BadRepliesGiveTheirFailTexts) {
    struct Case {
        const char* name;
        ServedReply reply;
        std::string expectedStart;
        std::string expectedEnd;
    } cases[] = {
        {"server code", ServedReply::Json(R"({"code":"2001","msg":"sign error"})"), " www.Text ",
         R"({"code":"2001","msg":"sign error"})"},
        {"HTTP 500", ServedReply::Text("oops", 500), "www.Error:HTTP status 500", " www.Text oops"},
        {"dropped", ServedReply::Text("abcdef").With(ReplyFault::Dropped), "www.Error:", " www.Text "},
        {"empty", ServedReply::Json(""), " www.Text ", " www.Text "},
        {"not JSON", ServedReply::Text("<html>"), " www.Text ", "<html>"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        server.Script("/game/broadcast", c.reply);
        std::string failed;
        bool succeeded = false;
        // The brackets make even an empty fail text non-empty, so the wait below can tell that the
        // callback ran. They also mark both ends of the text for the comparisons.
        host->StartCoroutine(ServerConnector::RequestGameBroadcastList(
            "g", "English", [&](auto&) { succeeded = true; }, [&](const std::string& text) { failed = "[" + text + "]"; }));
        ASSERT_TRUE(StepUntil([&] { return !failed.empty() || succeeded; }));
        EXPECT_FALSE(succeeded);
        // rfind with position 0 can match at the very start alone, which makes it a test for the
        // prefix.
        EXPECT_EQ(failed.rfind("[" + c.expectedStart, 0), 0u) << failed;
        EXPECT_EQ(failed.substr(failed.size() - c.expectedEnd.size() - 1), c.expectedEnd + "]") << failed;
        // The request URL carries the app key in its query, so a log line that quoted the full URL
        // would fail here.
        EXPECT_FALSE(log.Contains(PromotionTestServer::kAppSecretId));
        EXPECT_FALSE(log.Contains(PromotionTestServer::kAppKey));
    }
}

TEST_F(ServerConnectorTest, AFailedEventLogsItsBodyWithoutTheDeviceId) {
    LogCapture log;
    server.Script("/statistic/game/start", ServedReply::Json(R"({"code":"2001","msg":"sign error"})"));
    std::string failed;
    host->StartCoroutine(ServerConnector::SendGameStartEvent("com.test.game", PromotPlatformType::Android, nullptr,
                                                             [&](const std::string& text) { failed = "[" + text + "]"; }));
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    const std::string id = sdk::device::DeviceBridge::DeviceId();
    // An empty id would make the check for its absence meaningless.
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fail Request:"));
    // The failed body is logged with this placeholder where the id stood, so the rest of it
    // remains readable.
    EXPECT_TRUE(log.Contains("(device id)"));
    EXPECT_FALSE(log.Contains(id));
}

TEST_F(ServerConnectorTest, ThrowingCallbacksAreLoggedAndHarmless) {
    LogCapture log;
    int fails = 0;
    // An exception from the success callback is logged and goes no further: it does not turn the
    // request into a failed one, so the fail callback stays silent, and the busy flag is still
    // released.
    host->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android, [](auto&) { throw std::runtime_error("success broke"); },
        [&](const std::string&) { ++fails; }));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("success broke"); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "End Connect:/game/promote/enable success callback Error:success broke"));
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(ServerConnector::inActioning());

    server.Script("/game/broadcast", ServedReply::Text("x", 500));
    // A throwing fail callback is caught as well but logged in another form. The success callback
    // may be null.
    host->StartCoroutine(ServerConnector::RequestGameBroadcastList("g", "English", nullptr,
                                                                   [](const std::string&) { throw std::runtime_error("fail broke"); }));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("fail broke"); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Connect /game/broadcast, Exception:fail broke"));
}

TEST_F(ServerConnectorTest, UntrustedCertificatesAndTimeOutsAreTransportErrors) {
    ServerSettings settings = ServerSettings::Current();
    // Without its CA file the client cannot verify the test server's certificate. The connection
    // ends before any request is sent, which is why the server counts none.
    settings.http.caFile.clear();
    ServerSettings::Set(settings);
    std::string untrusted;
    host->StartCoroutine(ServerConnector::RequestGameBroadcastList("g", "E", nullptr, [&](const std::string& t) { untrusted = t; }));
    ASSERT_TRUE(StepUntil([&] { return !untrusted.empty(); }));
    EXPECT_EQ(untrusted.rfind("www.Error:", 0), 0u) << untrusted;
    EXPECT_EQ(server.Count("/game/broadcast"), 0);

    settings = ServerSettings::Current();
    // The CA file is put back first, so that the held reply and the limit of 0.3 seconds are what
    // makes this request fail.
    settings.http.caFile = server.http().caFile();
    settings.http.timeoutSeconds = 0.3;
    ServerSettings::Set(settings);
    server.Script("/game/broadcast", ServedReply::Json("{}").With(ReplyFault::Held));
    std::string late;
    host->StartCoroutine(ServerConnector::RequestGameBroadcastList("g", "E", nullptr, [&](const std::string& t) { late = t; }));
    ASSERT_TRUE(StepUntil([&] { return !late.empty(); }));
    EXPECT_EQ(late.rfind("www.Error:", 0), 0u) << late;
}

TEST_F(ServerConnectorTest, WithoutSettingsOrServerRequestsFailAtOnce) {
    ServerSettings::Reset();  // reads the data folder, which has no settings file
    // The capture begins after the reset, so the warning it must hold comes from the request and
    // not from the reset.
    LogCapture log;
    std::string failed;
    Flag(failed);
    // No frame has been stepped: the failure arrives during the start of the coroutine, and the
    // busy flag is free again straight afterwards.
    EXPECT_NE(failed.find("www.Error:Promotion server not set up: no promotion server settings"), std::string::npos) << failed;
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "requests fail"));

    // These settings are complete, but nothing is expected to listen on port 1. The request is
    // therefore really tried, and its failure comes as a transport error some frames later, unlike
    // the one above.
    ServerSettings nobody;
    nobody.address = "https://127.0.0.1:1";
    nobody.appKey = PromotionTestServer::kAppKey;
    nobody.appSecretId = PromotionTestServer::kAppSecretId;
    ServerSettings::Set(nobody);
    std::string refused;
    Flag(refused);
    ASSERT_TRUE(StepUntil([&] { return !refused.empty(); }));
    EXPECT_EQ(refused.rfind("failwww.Error:", 0), 0u) << refused;
}

}  // namespace
