/*
 * Runs the real server program as a child process and talks to it through the ordinary client
 * code. The child writes its address and keys as a settings file into the test's data folder; the
 * client loads that file, sends two requests, and the child is then stopped and its exit status
 * checked. The order matters: the settings can be loaded only once the file exists.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/core/core.h"
#include "engine/files/files.h"
#include "promotion/net/server_connector.h"
#include "support/engine_fixture.h"

extern char** environ;

namespace {
using namespace PromotSystem;

class ProgramHost : public engine::Component {
    ENGINE_COMPONENT(ProgramHost)
};
ENGINE_REGISTER_COMPONENT(ProgramHost, "ProgramHost", engine::Component)

class PromotionServerProgramTest : public testing_support::EngineFixture {
protected:
    // Runs engine frames until the condition holds or the wall-clock limit passes. The short sleep
    // leaves the other process time to work, and the caller must look at the result, since a
    // time-out returns false without failing the test.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(PromotionServerProgramTest, ServesItsCatalogueToTheClientThroughTheSettingsItWrites) {
    std::string program = PROMOTION_TEST_SERVER;
    std::string seconds = "30";
    // argv needs writable, null-terminated strings and a null pointer at its end, so the arguments
    // live in std::string objects that outlast the spawn call.
    char* argv[] = {program.data(), dataDir.data(), seconds.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    bool written = StepUntil([&] { return engine::Files::Exists(dataDir + "/promotion-server.json"); });
    // Drops settings loaded earlier, so that the next Current() reads the file the child has just
    // written.
    ServerSettings::Reset();
    std::string flag;
    int games = -1;
    auto* host = engine::GameObject::Create("Host")->AddComponent<ProgramHost>();
    if (written) {
        ASSERT_TRUE(ServerSettings::Current().usable()) << ServerSettings::Current().problem;
        host->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.lumisk.policechase", PromotPlatformType::Android,
            [&](PromotResponseBodyPromotFlag& reply) { flag = reply.enable_promote_other ? "on" : "off"; },
            [&](const std::string& text) { flag = text; }));
        host->StartCoroutine(ServerConnector::RequestPromotGameList(
            "com.lumisk.policechase", PromotPlatformType::Android,
            [&](PromotResponseBodyOnPromotGames& reply) { games = static_cast<int>(reply.inner_games.size()); },
            [&](const std::string&) { games = -2; }, {PromotResourceType::Icon}));
        // An empty flag and a games value of -1 mean no answer yet. A failed list request sets -2,
        // so a failure ends the wait early too.
        StepUntil([&] { return !flag.empty() && games != -1; });
    }
    // The child is stopped and reaped before the outcome is checked, because a failing ASSERT
    // below leaves the function at once.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ServerSettings::Reset();
    ASSERT_TRUE(written);
    EXPECT_EQ(flag, "on");
    EXPECT_EQ(games, 3);
    // The program has to catch SIGTERM and leave by itself with 0; if the signal killed it,
    // WIFEXITED would be false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
