#pragma once
// A fresh engine for each test (see engine::HeadlessSession): empty world, time at 0, an empty
// active scene "Test", preferences in a new temporary folder, silent audio, no window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/headless_session.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the engine loop, each advancing real time by dt.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // Frames until 'done', for work that waits on another process (a server on loopback); false
    // once 'wallSeconds' of real time have gone by.
    bool StepUntilWall(const std::function<bool()>& done, double wallSeconds);
    // A fresh session again, whose frames play this input timeline (JSON, frames counted from 1):
    // everything made before is gone.
    void RestartWithTimeline(const std::string& timelineJson);
    // A fresh session again that photographs frame 'frame' to 'path' on an offscreen GL context;
    // false (and nothing written) where the machine has none.
    bool RestartWithScreenshot(const std::string& path, long frame);
    // The same, playing an input timeline as well.
    bool RestartWithScreenshot(const std::string& path, long frame, const std::string& timelineJson);

    std::string dataDir;

private:
    std::unique_ptr<engine::HeadlessSession> session_;
};

}  // namespace testing_support
