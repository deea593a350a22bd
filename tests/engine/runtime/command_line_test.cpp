/*
 * Feeds argument lists to ParseCommandLine and checks the options that come back, or the message
 * when none do. A good list gives a filled result and a bad one gives an empty result plus an
 * error naming the culprit. The parser gets its arguments as separate strings and no program name,
 * so the tests need no engine running. The help text from Usage is checked against the same option
 * names.
 */
#include "engine/runtime/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace engine;

TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
    std::string error;
    auto c = ParseCommandLine({}, &error);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->headless);
    // -1 is a value --frames itself refuses, so it can be told apart from any count given by the
    // user.
    EXPECT_EQ(c->frames, -1);
    EXPECT_EQ(c->screenshotFrame, 1);
    EXPECT_EQ(c->seed, 1u);
    EXPECT_TRUE(c->scene.empty());
    EXPECT_TRUE(error.empty());
}

TEST(CommandLineTest, EveryOptionIsRead) {
    std::string error;
    // Each value is the element after its option and is taken whole, so "Level 2" keeps its space.
    // The seed is 2^32 - 1, the largest that fits 32 bits.
    auto c = ParseCommandLine({"--headless", "--frames", "120", "--scene", "Level 2", "--input", "in.json",
                               "--screenshot", "shot.png", "--screenshot-frame", "30", "--data-dir", "/tmp/d",
                               "--assets", "/tmp/a", "--seed", "4294967295", "-h"},
                              &error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless);
    EXPECT_EQ(c->frames, 120);
    EXPECT_EQ(c->scene, "Level 2");
    EXPECT_EQ(c->inputFile, "in.json");
    EXPECT_EQ(c->screenshotPath, "shot.png");
    EXPECT_EQ(c->screenshotFrame, 30);
    EXPECT_EQ(c->dataDir, "/tmp/d");
    EXPECT_EQ(c->assetsDir, "/tmp/a");
    EXPECT_EQ(c->seed, 4294967295u);
    EXPECT_TRUE(c->help);
    // Zero is a valid seed, although --frames refuses zero.
    auto zero = ParseCommandLine({"--seed", "0"}, &error);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->seed, 0u);
}

TEST(CommandLineTest, BadArgumentsGiveNothingAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;  // a part of the message
    };
    // Numbers must be read to their last character, so "12x" and "1.5" fail instead of giving 12
    // and 1. 4294967296 is one past the largest seed. An option at the end of the list lacks its
    // value, and an empty value counts as bad too.
    const std::vector<Case> cases = {
        {{"--fly"}, "--fly"},
        {{"headless"}, "headless"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "'0'"},
        {{"--frames", "-5"}, "'-5'"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--frames", "1.5"}, "'1.5'"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--scene"}, "--scene"},
        {{"--scene", ""}, "--scene"},
        {{"--headless", "--input"}, "--input"},
        {{"--screenshot-frame", "0"}, "--screenshot-frame"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--assets"}, "--assets"},
    };
    for (const Case& c : cases) {
        std::string joined;
        // The brackets keep empty arguments visible in a failure: {"--frames", ""} shows as
        // [--frames][].
        for (const auto& a : c.args) joined += "[" + a + "]";
        SCOPED_TRACE(joined);
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(CommandLineTest, UsageListsTheOptions) {
    std::string usage = Usage("chase");
    for (const char* option : {"--headless", "--frames", "--scene", "--input", "--screenshot", "--screenshot-frame",
                               "--data-dir", "--assets", "--seed", "--help"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(usage.find(option), std::string::npos);
    }
    // rfind from position 0 can match at the very start alone, so this is a prefix test.
    EXPECT_EQ(usage.rfind("Usage: chase", 0), 0u);
}

}  // namespace
