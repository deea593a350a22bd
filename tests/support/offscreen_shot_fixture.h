#pragma once
// A headless run on the offscreen GL context that photographs frame 2 as the game's --screenshot
// does. Tests skip where the machine has no offscreen context.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/temp_folder.h"
#include "engine/runtime/headless_session.h"

namespace testing_support {

class OffscreenShotFixture : public ::testing::Test {
protected:
    // Each test has its own folder: tests run in parallel processes.
    explicit OffscreenShotFixture(std::string fileName) : fileName_(std::move(fileName)) {}
    void SetUp() override;
    void TearDown() override { session_.reset(); }

    std::string path;  // the screenshot, written at frame 2

private:
    std::string fileName_;
    std::unique_ptr<engine::HeadlessSession> session_;
    engine::TempFolder shots_{"chase-shot"};
};

}  // namespace testing_support
