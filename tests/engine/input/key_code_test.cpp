/*
 * Checks that the two lookups between key codes and names undo each other for each code below
 * Count, and that input outside the table gives an empty name or no key, not a neighbouring entry.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
using namespace engine;

TEST(KeyCodeTest, EveryKeyHasADistinctNameThatReadsBack) {
    std::set<std::string> seen;
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        auto key = static_cast<KeyCode>(i);
        std::string name(KeyName(key));
        SCOPED_TRACE(i);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << name << " named twice";
        EXPECT_EQ(KeyFromName(name), key);
    }
}

TEST(KeyCodeTest, NamesKeysTheWayTheTimelineWritesThem) {
    EXPECT_EQ(KeyName(KeyCode::Escape), "Escape");
    EXPECT_EQ(KeyName(KeyCode::Alpha1), "Alpha1");
    EXPECT_EQ(KeyName(KeyCode::LeftArrow), "LeftArrow");
    EXPECT_EQ(KeyName(KeyCode::Z), "Z");
    EXPECT_EQ(KeyName(KeyCode::F12), "F12");
}

TEST(KeyCodeTest, UnknownNamesAndCodesGiveNothing) {
    // The lookup is exact: letter case, a leading space and a number past the last key all make it
    // fail, and Count is a bound, not a key.
    for (const char* name : {"", "escape", "ESCAPE", "Alpha10", "F13", "Count", " A"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(KeyFromName(name).has_value());
    }
    EXPECT_EQ(KeyName(KeyCode::Count), "");
    EXPECT_EQ(KeyName(static_cast<KeyCode>(-1)), "");
}

}  // namespace
