/*
 * Loads sprite collections from JSON and checks what comes of good, missing and damaged files. The
 * first group of tests runs on the small "hud" atlas that SpriteAssetsFixture writes before each
 * test, with further JSON files added where a case needs them. The last test writes no files and
 * asks a "hud" collection for names the small atlas does not have. Messages are checked through
 * LogCapture, which has to exist before the call whose errors are wanted.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/sprites/sprite_collection.h"
#include "sprite_test_assets.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SpriteCollectionTest : public SpriteAssetsFixture {};

TEST_F(SpriteCollectionTest, LoadsSpritesWithSizesAnchorsAndAtlasRegions) {
    auto hud = SpriteCollection::Load("hud");
    ASSERT_NE(hud, nullptr);
    // Comparing whole vectors also fixes the order: names come back as the JSON lists them.
    EXPECT_EQ(hud->spriteNames(), (std::vector<std::string>{"wide", "corner", "frame", "dot"}));

    const SpriteDefinition* wide = hud->sprite(hud->GetSpriteIdByName("wide"));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->size, Vector2(2, 1));
    EXPECT_EQ(wide->anchor, Vector2(0.5f, 0.5f));
    // The top-left region of a 128 x 64 atlas: u 0..0.5, v (up from the bottom) 0.5..1.
    EXPECT_EQ(wide->uvMin, Vector2(0, 0.5f));
    EXPECT_EQ(wide->uvMax, Vector2(0.5f, 1));

    const SpriteDefinition* frame = hud->sprite(hud->GetSpriteIdByName("frame"));
    ASSERT_NE(frame, nullptr);
    // The rect starts at x 96 of 128, so u is 0.75. Its lower edge is at 32 + 32 = 64 of 64 pixels
    // from the top, so v from the bottom is 1 - 64/64 = 0.
    EXPECT_EQ(frame->uvMin, Vector2(0.75f, 0));
    EXPECT_EQ(frame->border.left, 8);
    EXPECT_EQ(frame->anchor, Vector2(0, 0));

    const SpriteDefinition* dot = hud->sprite(hud->GetSpriteIdByName("dot"));
    ASSERT_NE(dot, nullptr);
    // The size given in the JSON wins over the picture's: 16 pixels at 32 per unit would make 0.5.
    // With no rect the sprite covers its whole picture, hence uv 0..1 below.
    EXPECT_EQ(dot->size, Vector2(0.25f, 0.25f));
    EXPECT_EQ(dot->uvMin, Vector2(0, 0));
    EXPECT_EQ(dot->uvMax, Vector2(1, 1));
    EXPECT_EQ(dot->texture->name, "dot");

    // One material per picture, drawing it with the sprite shader.
    EXPECT_EQ(wide->material, frame->material);
    EXPECT_NE(wide->material, dot->material);
    EXPECT_EQ(wide->material->shader(), "Sprites/Default");
    EXPECT_EQ(wide->material->mainTexture(), wide->texture);

    // This compares pointers, so the second call must hand back the same object and not an equal
    // copy.
    EXPECT_EQ(SpriteCollection::Load("hud"), hud) << "loaded once per session";
}

TEST_F(SpriteCollectionTest, MissingSpriteIsMinusOneWithAMessage) {
    auto hud = SpriteCollection::Load("hud");
    ASSERT_NE(hud, nullptr);
    LogCapture log;
    EXPECT_EQ(hud->GetSpriteIdByName("mapplayer"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"hud\" has no sprite \"mapplayer\""));
    // Ids outside 0..Count()-1 give null, so the -1 of a failed lookup can be passed straight on
    // as long as the result is checked.
    EXPECT_EQ(hud->sprite(-1), nullptr);
    EXPECT_EQ(hud->sprite(hud->Count()), nullptr);
    // The error from GetSpriteIdByName has to go first, or it would be counted against
    // FindSpriteId, which reports a missing name by its result alone.
    log.Clear();
    EXPECT_EQ(hud->FindSpriteId("mapplayer"), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SpriteCollectionTest, MissingOrBrokenCollectionsGiveNullAndNameTheFile) {
    assets->Write("sprites/broken.json", R"({"sprites": [ {"name": "a", )");
    assets->Write("sprites/nolist.json", R"({"sprite": []})");
    assets->Write("sprites/badscale.json", R"({"pixelsPerUnit": 0, "sprites": []})");
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"nothere", "sprites/nothere.json: cannot be opened"},
        {"broken", "damaged JSON"},
        {"nolist", "no \"sprites\" list"},
        {"badscale", "pixelsPerUnit"},
        {"../hud", "not a usable name"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's message from satisfying the next.
        LogCapture log;
        EXPECT_EQ(SpriteCollection::Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.name;
    }
    // A broken file put right later loads: failures are not remembered.
    assets->Write("sprites/broken.json", R"({"texture": "dot", "sprites": [{"name": "a"}]})");
    auto fixed = SpriteCollection::Load("broken");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->Count(), 1);
}

TEST_F(SpriteCollectionTest, BadEntriesAreSkippedAndTheRestKept) {
    // Each entry after the first breaks one rule. For example x 120 + 16 = 136 passes the atlas
    // width of 128, and borders of 10 + 10 = 20 do not fit in a rect 16 wide.
    assets->Write("sprites/mixed.json", R"({"pixelsPerUnit": 16, "texture": "hud", "sprites": [
        {"name": "ok", "rect": [0, 0, 16, 16]},
        {"rect": [0, 0, 16, 16]},
        {"name": "gone", "texture": "nosuchpicture"},
        {"name": "outside", "rect": [120, 0, 16, 16]},
        {"name": "ok", "rect": [16, 0, 16, 16]},
        {"name": "fat", "rect": [0, 0, 16, 16], "border": [10, 0, 10, 0]},
        {"name": "flat", "size": [1, 0]},
        7
    ]})");
    LogCapture log;
    auto mixed = SpriteCollection::Load("mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->spriteNames(), std::vector<std::string>{"ok"});
    EXPECT_EQ(mixed->sprite(0)->pixelRect, Rect(0, 0, 16, 16)) << "the first of a repeated name is kept";
    // 16 pixels at this file's 16 per unit make 1 unit.
    EXPECT_EQ(mixed->sprite(0)->size, Vector2(1, 1));
    // The numbers in the messages are positions in the JSON list counted from 0, skipped entries
    // included.
    for (const char* fragment : {"sprite 1 has no name", "sprite 2 has no texture \"nosuchpicture\"",
                                 "sprite 3 has a rect outside its 128x64 texture", "sprite 4 repeats the name \"ok\"",
                                 "sprite 5 has a border", "sprite 6 has a size", "sprite 7 is not an object"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << fragment;
}

}  // namespace

namespace {

class HudCollectionTest : public testing_support::EngineFixture {};

TEST_F(HudCollectionTest, TheGamesHudCollectionHasTheSpritesTheLevelAsksFor) {
    // Capturing starts before Load so that errors met while loading fail the test too.
    LogCapture log;
    auto hud = SpriteCollection::Load("hud");
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"mapplayer", "mapplayerpoint", "button", "bar", "knob", "arrow", "shadow", "p0", "p1",
                             "p2", "p3"})
        EXPECT_GE(hud->FindSpriteId(name), 0) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
