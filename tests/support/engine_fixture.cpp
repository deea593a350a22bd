/*
 * Owns the one headless session a test runs on and pushes frames through it. SetUp makes the
 * session, the Restart methods end it and put another in its place, and TearDown drops it. Whoever
 * replaces the session must read dataDir again, since the folder belongs to the session.
 */
#include "support/engine_fixture.h"

#include <chrono>
#include <thread>

namespace testing_support {

void EngineFixture::SetUp() {
    session_ = std::make_unique<engine::HeadlessSession>("Test");
    dataDir = session_->dataDir();
    ASSERT_FALSE(dataDir.empty());
}

void EngineFixture::TearDown() { session_.reset(); }

void EngineFixture::RestartWithTimeline(const std::string& timelineJson) {
    std::string error;
    auto timeline = engine::InputTimeline::Parse(timelineJson, "test timeline", &error);
    // Parsing comes before the reset, so a bad timeline ends the call with the old session still
    // in place.
    ASSERT_TRUE(timeline) << error;
    session_.reset();  // its end would stop the new one
    session_ = std::make_unique<engine::HeadlessSession>("Test", std::move(timeline));
    dataDir = session_->dataDir();
}

bool EngineFixture::RestartWithScreenshot(const std::string& path, long frame) {
    session_.reset();
    session_ = std::make_unique<engine::HeadlessSession>("Test", std::nullopt, engine::HeadlessScreenshot{path, frame});
    dataDir = session_->dataDir();
    return session_->drawing();
}

bool EngineFixture::RestartWithScreenshot(const std::string& path, long frame, const std::string& timelineJson) {
    std::string error;
    auto timeline = engine::InputTimeline::Parse(timelineJson, "test timeline", &error);
    // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns
    // bool.
    EXPECT_TRUE(timeline) << error;
    session_.reset();
    session_ = std::make_unique<engine::HeadlessSession>("Test", std::move(timeline), engine::HeadlessScreenshot{path, frame});
    dataDir = session_->dataDir();
    return session_->drawing();
}

void EngineFixture::Step(int frames, double dt) { session_->Step(frames, dt); }

bool EngineFixture::StepUntilWall(const std::function<bool()>& done, double wallSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested before the deadline, so work that is already done gives true even
    // with no time allowed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineFixture::StepSeconds(double seconds, double dt) {
    // Rounds to the nearest frame: 0.9 s at 1/60 s is 54 frames, and the added 0.5 keeps a
    // quotient just below 54 from being cut to 53.
    Step(static_cast<int>(seconds / dt + 0.5), dt);
}

}  // namespace testing_support
