/*
 * Joins the engine session to a real local server, stepping frames while transfers run at their
 * own pace.
 */
#include "support/loopback_fixture.h"

#include <chrono>
#include <thread>

namespace testing_support {

void LoopbackFixture::SetUp() {
    EngineFixture::SetUp();
    // The server is a member and started when the fixture was constructed; here its result is only
    // checked, and a failure keeps the test body from running.
    ASSERT_TRUE(server.running()) << "the loopback HTTPS server did not start";
}

bool LoopbackFixture::StepUntil(const std::function<bool()>& done, double wallSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::HttpOptions LoopbackFixture::Trusting() const {
    engine::HttpOptions options;
    options.caFile = server.caFile();
    return options;
}

}  // namespace testing_support
