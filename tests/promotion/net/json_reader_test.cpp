/*
 * Checks that JsonDocument reads strict JSON through its nodes and throws std::runtime_error on
 * malformed or too deeply nested text.
 */
#include "promotion/net/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using PromotSystem::JsonDocument;

TEST(JsonReader, ReadsStrictJsonAndRefusesTheRest) {
    std::string text = R"( {"a":"caf\u00e9 \"q\" \ud83d\ude00\/","n":-12.5e+2,"l":[1,true,null,{}],"a":"second"} )";
    JsonDocument doc(text);
    auto root = doc.root();
    ASSERT_TRUE(root.is_object());
    // Both members named a are counted, although find returns only the first.
    EXPECT_EQ(root.size(), 4u);
    EXPECT_EQ(root.find("a").text(), "caf\xC3\xA9 \"q\" \xF0\x9F\x98\x80/");  // the first of two
    // A number keeps the text it was written with and is not converted.
    EXPECT_EQ(root.find("n").text(), "-12.5e+2");
    EXPECT_EQ(root.find("l").size(), 4u);
    EXPECT_FALSE(root.find("missing").exists());
    // Searching in a value that is no object gives a node that does not exist, so lookups can be
    // chained without a check at each step.
    EXPECT_EQ(root.find("n").find("x").exists(), false);
    int count = 0;
    for (auto item : root.find("l")) count += item.exists() ? 1 : 0;
    EXPECT_EQ(count, 4);
    // Members asked for out of order are found too.
    EXPECT_TRUE(root.find("l").is_array());
    EXPECT_TRUE(root.find("a").is_string());

    // The brackets balance, so only the depth is at fault: 70 levels are refused and the 60 below
    // are accepted.
    std::string deep(70, '[');
    deep += std::string(70, ']');
    for (std::string bad : {std::string(""), std::string("{"), std::string("[1,]"), std::string("{\"a\" 1}"),
                            std::string("01"), std::string("1."), std::string("\"a\tb\""), std::string("\"\\x\""),
                            std::string("tru"), std::string("{} x"), std::string("\"open"), deep}) {
        EXPECT_THROW(JsonDocument{bad}, std::runtime_error) << bad;
    }
    std::string ok(60, '[');
    ok += std::string(60, ']');
    EXPECT_NO_THROW(JsonDocument{ok});
}

}  // namespace
