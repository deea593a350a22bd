/*
 * Checks how a relative asset path is joined to the assets folder, and that a path which could
 * lead out of that folder yields an empty string and a logged error.
 */
#include "engine/core/paths.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace {
using namespace engine;

class PathsTest : public ::testing::Test {
protected:
    // The folder is a process-wide setting. Without saving and restoring it, the test of the
    // default could see the folder another test had set.
    void SetUp() override { saved_ = Paths::AssetsDir(); }
    void TearDown() override { Paths::SetAssetsDir(saved_); }

private:
    std::string saved_;
};

TEST_F(PathsTest, JoinsUnderTheAssetsFolderWithOneSlash) {
    Paths::SetAssetsDir("/data/assets");
    EXPECT_EQ(Paths::Asset("sounds/click.wav"), "/data/assets/sounds/click.wav");
    Paths::SetAssetsDir("/data/assets/");
    EXPECT_EQ(Paths::Asset("sounds/click.wav"), "/data/assets/sounds/click.wav");
}

TEST_F(PathsTest, DefaultsToTheSourceAssetsFolder) { EXPECT_EQ(Paths::AssetsDir(), PROJECT_SOURCE_ASSETS); }

TEST_F(PathsTest, RefusesPathsThatCouldLeaveTheFolder) {
    Paths::SetAssetsDir("/data/assets");
    // The length of 3 keeps the zero byte inside the last string. Built from the literal alone, it
    // would end after "a".
    for (const std::string& bad : std::vector<std::string>{"../secret", "textures/../../etc/passwd", "sounds/..", "..", "/etc/passwd", "\\share",
                            "", std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        Log::SetEchoToStderr(false);
        EXPECT_EQ(Paths::Asset(bad), "");
        Log::SetEchoToStderr(true);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

}  // namespace
