/*
 * Checks the platform layer with an offscreen GL context and with the null platform, which draws
 * nothing. The offscreen tests run whole frames of Gui commands, save them as PNG files and sample
 * pixels; they are skipped where no such context can be made. The other tests cover the null
 * platform's frame handling and how CreatePlatform chooses from the options and the environment.
 * Input, Log and the environment are shared by the whole process, so tests that change them put
 * them back.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/gui.h"
#include "support/png_image.h"

namespace {
using namespace engine;

using testing_support::PngImage;
using testing_support::PngPixel;
using testing_support::Rgb;

// Each channel is compared on its own and the tolerance is inclusive, which absorbs the rounding
// of blending.
MATCHER_P2(NearColour, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

// Deletes what an earlier run left under this name, so an old picture cannot pass for a new one
// and a refused screenshot can be checked by the file's absence.
std::string OutputFile(const std::string& name) {
    std::string path = std::string(TEST_BINARY_DIR) + "/" + name;
    std::filesystem::remove(path);
    return path;
}

class OffscreenPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformOptions options;
        options.headless = true;
        options.needsPixels = true;
        options.width = 160;
        options.height = 120;
        std::string note;
        platform = CreatePlatform(options, &note);
        // A non-null platform is not enough, because CreatePlatform can fall back to one that
        // cannot draw. Skipping here also keeps the test body from running.
        if (!platform || !platform->CanDraw()) GTEST_SKIP() << "no offscreen GL context here: " << note;
    }
    // Owned by the fixture but free to be reset early, which the upload test does to end the GL
    // context while its textures live on.
    std::unique_ptr<Platform> platform;
};

TEST_F(OffscreenPlatformTest, PhotographsTheGuiOverTheClearedFrame) {
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_EQ(platform->Width(), 160);
    EXPECT_EQ(platform->Height(), 120);
    auto white = Textures::Solid("white", 4, 4, 0xffffffffu);
    // Colours are packed with red in the top byte and alpha in the lowest, so this is black at
    // 128/255, about half opaque.
    auto halfBlack = Textures::Solid("half-black", 4, 4, 0x00000080u);

    ASSERT_TRUE(platform->PollEvents());
    platform->BeginFrame(true, Color(0, 0, 1));
    Gui::SetColor({1, 0, 0, 1});
    Gui::DrawTexture({10, 10, 40, 30}, white.get());  // red through the tint
    Gui::SetColor({1, 1, 1, 0.5f});
    Gui::SetDepth(-1);                                  // in front of what follows
    Gui::DrawTexture({100, 60, 40, 40}, white.get());  // half white over blue
    // Queued later but painted earlier, since a lower depth lies in front. Painting in call order
    // would leave about (64, 64, 128) where the squares overlap instead of the colour expected
    // below.
    Gui::SetDepth(5);
    Gui::SetColor(Color::White());
    Gui::DrawTexture({100, 60, 20, 20}, halfBlack.get());  // behind the half white
    Gui::Label({10, 90, 140, 30}, "Police");
    platform->EndFrame();

    std::string path = OutputFile("offscreen-gui.png");
    ASSERT_TRUE(platform->SaveScreenshot(path));
    auto clear = PngPixel(path, 2, 2);
    auto red = PngPixel(path, 30, 20);  // top left origin: the rectangle is near the top
    // This point lies in the 40 pixel square but outside the 20 pixel one; the next point lies in
    // both.
    auto blend = PngPixel(path, 130, 90);
    auto stacked = PngPixel(path, 105, 65);
    ASSERT_TRUE(clear && red && blend && stacked);
    EXPECT_THAT(*clear, NearColour(Rgb{0, 0, 255}, 2));
    EXPECT_THAT(*red, NearColour(Rgb{255, 0, 0}, 2));
    EXPECT_THAT(*blend, NearColour(Rgb{128, 128, 255}, 3));
    // Blue darkened to half by the back square, then half white laid over it.
    EXPECT_THAT(*stacked, NearColour(Rgb{128, 128, 191}, 3));

    // The frame after is cleared afresh: nothing drawn stays behind.
    ASSERT_TRUE(platform->PollEvents());
    platform->BeginFrame(true, Color(0, 1, 0));
    platform->EndFrame();
    ASSERT_TRUE(platform->SaveScreenshot(path));
    // The same point that was red in the first frame.
    auto green = PngPixel(path, 30, 20);
    ASSERT_TRUE(green);
    EXPECT_THAT(*green, NearColour(Rgb{0, 255, 0}, 2));
}

TEST_F(OffscreenPlatformTest, UploadsATextureOnceAndAgainForTheNextContext) {
    auto white = Textures::Solid("white", 4, 4, 0xffffffffu);
    auto broken = Textures::Solid("broken", 4, 4, 0xff0000ffu);
    // A 4 by 4 RGBA picture needs 64 bytes, so an upload that trusted the size would read past the
    // end of these 5.
    broken->rgba.resize(5);  // pixels that do not fill its size
    auto drawFrame = [&] {
        ASSERT_TRUE(platform->PollEvents());
        platform->BeginFrame(true, Color::Black());
        Gui::DrawTexture({0, 0, 40, 40}, white.get());
        Gui::DrawTexture({50, 0, 40, 40}, broken.get());
        platform->EndFrame();
    };
    drawFrame();
    // Zero stands for not uploaded, so a nonzero id shows that drawing made the GL texture.
    const unsigned first = white->glId;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(broken->glId, 0u) << "a broken picture is skipped, not uploaded";
    drawFrame();
    EXPECT_EQ(white->glId, first) << "uploaded once";
    std::string path = OutputFile("offscreen-broken.png");
    ASSERT_TRUE(platform->SaveScreenshot(path));
    // Inside the rectangle where the broken texture was asked for; it must still show the black
    // clear colour.
    auto skipped = PngPixel(path, 70, 20);
    ASSERT_TRUE(skipped);
    EXPECT_THAT(*skipped, NearColour(Rgb{0, 0, 0}, 2));
    // Destroying the platform has to reset the id in a texture that is still alive. A stale id
    // would mean nothing in the next context.
    platform.reset();
    EXPECT_EQ(white->glId, 0u) << "the texture outlives the context and must upload into the next";
}

TEST_F(OffscreenPlatformTest, PixelsRewrittenInPlaceAreUploadedAgainWhenTheirRevisionMoves) {
    auto picture = Textures::Solid("frame", 4, 4, 0xff0000ffu);
    std::string path = OutputFile("offscreen-rewritten.png");
    // Uses EXPECT rather than ASSERT because the lambda returns a value, and a fatal assertion
    // needs a void function.
    auto drawnColour = [&] {
        EXPECT_TRUE(platform->PollEvents());
        platform->BeginFrame(true, Color::Black());
        Gui::DrawTexture({0, 0, 40, 40}, picture.get());
        platform->EndFrame();
        EXPECT_TRUE(platform->SaveScreenshot(path));
        return PngPixel(path, 20, 20).value_or(Rgb{});
    };
    EXPECT_THAT(drawnColour(), NearColour(Rgb{255, 0, 0}, 2));
    const unsigned id = picture->glId;
    // Moves each pixel from red to blue in place, leaving the size and the revision untouched.
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) picture->rgba[i] = 0, picture->rgba[i + 2] = 255;
    EXPECT_THAT(drawnColour(), NearColour(Rgb{255, 0, 0}, 2)) << "unchanged until told";
    // The revision is the only signal for a new upload; the changed bytes alone were not noticed
    // above.
    ++picture->revision;
    EXPECT_THAT(drawnColour(), NearColour(Rgb{0, 0, 255}, 2));
    EXPECT_EQ(picture->glId, id) << "the same GL texture, refilled";
}

TEST_F(OffscreenPlatformTest, DrawsTheFontForLabels) {
    platform->PollEvents();
    platform->BeginFrame(true, Color::Black());
    Gui::Label({0, 0, 160, 120}, "WWWWWWWW");
    platform->EndFrame();
    std::string path = OutputFile("offscreen-label.png");
    ASSERT_TRUE(platform->SaveScreenshot(path));
    auto shot = PngImage::Read(path);
    ASSERT_TRUE(shot);
    // Counts bright pixels in the top left corner instead of comparing shapes, so the test does
    // not depend on the exact look of the glyphs.
    int lit = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 100; ++x)
            if (auto p = shot->At(x, y); p && p->r > 128) ++lit;
    EXPECT_GT(lit, 50);
}

TEST_F(OffscreenPlatformTest, RefusesScreenshotsOfFramesNotDrawn) {
    // The errors below are expected, so they are kept off the console until the end of the test.
    Log::SetEchoToStderr(false);
    LogCapture log;
    std::string path = OutputFile("offscreen-undrawn.png");
    EXPECT_FALSE(platform->SaveScreenshot(path));  // nothing drawn yet
    platform->PollEvents();
    // With false the frame is not drawn, though Gui commands are still collected.
    platform->BeginFrame(false, Color::Black());
    Gui::Label({0, 0, 50, 20}, "kept");
    EXPECT_EQ(Gui::Commands().size(), 1u);  // recorded though not drawn
    platform->EndFrame();
    EXPECT_FALSE(platform->SaveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // This frame is drawn, so the next refusal can come only from the missing folder.
    platform->BeginFrame(true, Color::Black());
    platform->EndFrame();
    EXPECT_FALSE(platform->SaveScreenshot(std::string(TEST_BINARY_DIR) + "/no-such-folder/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-folder/shot.png"));
    Log::SetEchoToStderr(true);
}

TEST(NullPlatformTest, CountsFramesRecordsTheGuiAndCannotPhotograph) {
    auto platform = CreateNullPlatform(320, 200);
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_FALSE(platform->CanDraw());
    // Input state is global: it is cleared before the key is set, and again afterwards so that no
    // held key leaks into other tests.
    Input::Reset();
    Input::SetKey(KeyCode::A, true);
    EXPECT_TRUE(platform->PollEvents());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));  // a new input frame began
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::Reset();

    platform->BeginFrame(true, Color::Black());
    EXPECT_EQ(Gui::ScreenWidth(), 320);
    Gui::Label({}, "x");
    platform->EndFrame();
    EXPECT_EQ(Gui::Commands().size(), 1u);

    Log::SetEchoToStderr(false);
    LogCapture log;
    EXPECT_FALSE(platform->SaveScreenshot(std::string(TEST_BINARY_DIR) + "/null.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Log::SetEchoToStderr(true);
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        // Copies the text, because the pointer from getenv may stop being valid once the variable
        // is changed.
        if (const char* value = std::getenv(name)) value_ = value;
    }
    // An unset variable is removed again rather than set to empty, a difference that programs can
    // see.
    ~SavedVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a later change.
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> value_;
};

TEST(CreatePlatformTest, AWindowWithoutADisplayFallsBackToHeadlessAndSaysSo) {
    // Saved before the unsetenv calls. The destructors restore both even when an ASSERT leaves the
    // test early.
    SavedVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    PlatformOptions options;
    options.width = 200;
    options.height = 100;
    std::string note;
    auto platform = CreatePlatform(options, &note);
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_FALSE(platform->CanDraw());  // no pixels were asked for: the null platform
    EXPECT_EQ(platform->Width(), 200);
    EXPECT_NE(note.find("headless"), std::string::npos) << note;
    EXPECT_NE(note.find("DISPLAY"), std::string::npos) << note;
}

TEST(CreatePlatformTest, HeadlessWithoutPixelsIsTheNullPlatformWithNoNote) {
    PlatformOptions options;
    options.headless = true;
    // Filled beforehand to show that CreatePlatform clears the note when it has nothing to say.
    std::string note = "stale";
    auto platform = CreatePlatform(options, &note);
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->CanDraw());
    EXPECT_EQ(note, "");
}

}  // namespace
