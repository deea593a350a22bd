/*
 * Checks that pictures load by name into RGBA bytes, that loads are cached, that failures are
 * logged, and that solid textures fill correctly. The cache, the assets folder and the log echo
 * are shared by the whole program, so the fixture clears or restores them around each test.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace {
using namespace engine;

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { Textures::ClearCache(); }
    // Runs even when an ASSERT has ended the test early, so the tests leave the restoring to it.
    void TearDown() override {
        Textures::ClearCache();
        Paths::SetAssetsDir(PROJECT_SOURCE_ASSETS);
        Log::SetEchoToStderr(true);
    }

    // Rows are stored top first with 4 bytes a pixel: (31, 9) in a picture 64 wide starts at byte
    // (9 * 64 + 31) * 4 = 2428. The pointer is valid only while the texture's bytes stay in place.
    const std::uint8_t* Pixel(const Texture& t, int x, int y) {
        return &t.rgba[static_cast<std::size_t>((y * t.width + x) * 4)];
    }
};

TEST_F(TextureTest, LoadsTheFadePictureAsRgbaTopRowFirst) {
    auto fade = Textures::Load("fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->name, "fade");
    EXPECT_EQ(fade->width, 64);
    EXPECT_EQ(fade->height, 64);
    ASSERT_EQ(fade->rgba.size(), 64u * 64u * 4u);
    const std::uint8_t* corner = Pixel(*fade, 0, 0);
    EXPECT_EQ(corner[0], 0);
    EXPECT_EQ(corner[3], 255);
    // The ring crosses the top of the middle column, 22 pixels above the centre.
    const std::uint8_t* ring = Pixel(*fade, 31, 9);
    EXPECT_GT(ring[2], 150);
    EXPECT_EQ(fade->glId, 0u);
}

TEST_F(TextureTest, LoadsOnceAndCaches) {
    auto first = Textures::Load("fade");
    auto second = Textures::Load("fade");
    EXPECT_EQ(first, second);
    Textures::ClearCache();
    // `first` still holds the old texture, so the new one cannot reuse its address and compare
    // equal by chance.
    EXPECT_NE(Textures::Load("fade"), first);
}

TEST_F(TextureTest, MissingDamagedOrEscapingNamesGiveNullAndNameTheFile) {
    auto folder = std::filesystem::path(TEST_BINARY_DIR) / "texture-test-assets";
    std::filesystem::create_directories(folder / "textures");
    std::ofstream(folder / "textures" / "damaged.png") << "not a picture";
    Paths::SetAssetsDir(folder.string());
    Log::SetEchoToStderr(false);

    for (const char* name : {"absent", "damaged", "../escape"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Textures::Load(name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name));
    }
    LogCapture log;
    Textures::Load("damaged");
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "textures" / "damaged.png").string()));
}

// The colour reads from its highest byte down as red, green, blue, alpha: 0xff000080 gives ff, 00,
// 00, 80.
TEST_F(TextureTest, SolidFillsEveryPixelInByteOrder) {
    auto t = Textures::Solid("red", 3, 2, 0xff000080u);
    ASSERT_EQ(t->rgba.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* p = Pixel(*t, x, y);
            EXPECT_EQ(p[0], 0xff);
            EXPECT_EQ(p[1], 0x00);
            EXPECT_EQ(p[2], 0x00);
            EXPECT_EQ(p[3], 0x80);
        }
}

// The caller still gets a texture, one pixel of 4 bytes, rather than null.
TEST_F(TextureTest, SolidOfNoSizeIsReportedAndStillUsable) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    auto t = Textures::Solid("empty", 0, 5, 0xffffffffu);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(t->width, 1);
    EXPECT_EQ(t->rgba.size(), 4u);
}

}  // namespace
