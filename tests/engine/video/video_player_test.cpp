/*
 * Plays a small generated clip on the test clock and checks pictures, sound, state and events. The
 * fixture writes a clip of four single-colour pictures, each lasting 0.1 s, so the colour at the
 * centre tells which picture is showing. Tests set an address, call Play and step the clock; the
 * player then replaces its texture and feeds its audio source as time passes. Playback that fails,
 * or is given an empty address, leaves no texture.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"
#include "support/test_clip.h"

namespace {
using namespace engine;

constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// The colour at the picture's centre, as 0xRRGGBB after rounding to the nearest of the clip's.
std::uint32_t CentreColour(const Texture& texture) {
    // The byte offset of the middle pixel in rows of four-byte pixels: for 64 by 48 it is (24 * 64
    // + 32) * 4 = 6272.
    std::size_t at = (static_cast<std::size_t>(texture.height / 2) * static_cast<std::size_t>(texture.width) +
                      static_cast<std::size_t>(texture.width / 2)) * 4;
    // Video compression shifts colours slightly, so each channel is snapped to 0 or 255: (250, 8,
    // 3) reads as 0xff0000.
    auto bit = [&](int channel) { return texture.rgba[at + static_cast<std::size_t>(channel)] > 127 ? 0xffu : 0u; };
    return bit(0) << 16 | bit(1) << 8 | bit(2);
}

class VideoPlayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // This has to run before dataDir is used for the clip's path.
        EngineFixture::SetUp();
        clipPath = dataDir + "/clip.mp4";
        std::string error;
        ASSERT_TRUE(testing_support::MakeTestClip(clipPath, {{kRed, kGreen, kBlue, kWhite}}, error)) << error;
        go = GameObject::Create("Screen");
        player = go->AddComponent<VideoPlayer>();
        // Tests start playback themselves, after setting the address.
        player->playOnAwake = false;
    }

    // The colours shown, in order, one entry per change, over 'seconds'.
    std::vector<std::uint32_t> WatchColours(double seconds) {
        std::vector<std::uint32_t> seen;
        // The clock runs at 60 steps a second, so 0.6 s is 36 looks at the picture.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Looking comes before stepping, so the picture already shown by Play is the first
            // entry. Time without a texture adds no entry.
            if (player->texture()) {
                std::uint32_t c = CentreColour(*player->texture());
                if (seen.empty() || seen.back() != c) seen.push_back(c);
            }
            Step();
        }
        return seen;
    }

    std::string clipPath;
    GameObject* go = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, ShowsThePicturesInOrderAndLoopsFromAFileUrl) {
    player->url = "file:///" + clipPath;  // the path is absolute: four slashes in all
    player->isLooping = true;
    player->Play();
    ASSERT_TRUE(player->isPlaying());
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width, 64);
    EXPECT_EQ(player->texture()->height, 48);
    // Ten pictures of 0.1 s have begun by 0.95 s: two full passes of four and the first two of a
    // third.
    EXPECT_EQ(WatchColours(0.95),
              (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite, kRed, kGreen, kBlue, kWhite, kRed, kGreen}));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, AnUnloopedVideoEndsOnItsLastPictureAndAnEmptyAddressStopsBlack) {
    player->url = clipPath;
    player->Play();
    EXPECT_EQ(WatchColours(0.6), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
    // The video ends after 0.4 s. The player stops, yet the texture stays, unlike after an empty
    // address.
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(player->texture());

    player->isLooping = true;
    player->Play();
    StepSeconds(0.15);
    EXPECT_TRUE(player->isPlaying());
    player->url = "";
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->texture());
}

TEST_F(VideoPlayerTest, OnlyPicturesThatAreDueAreDecoded) {
    player->url = clipPath;
    player->Play();
    // Play shows the first picture at once, and frames count from 1.
    EXPECT_EQ(player->frame(), 1);
    Step(5);  // 0.083 s: the second picture is due at 0.1 s
    EXPECT_EQ(player->frame(), 1);
    Step(1, 0.35);  // a long frame skips to the last picture at once
    // The fourth picture is due at 0.3 s, so the long step goes from frame 1 straight to 4 without
    // showing those between.
    EXPECT_EQ(player->frame(), 4);
    EXPECT_EQ(CentreColour(*player->texture()), kWhite);
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedIsLoggedOnceAndStaysBlack) {
    std::string garbage = dataDir + "/garbage.mp4";
    std::ofstream(garbage) << std::string(4096, '\x5a');
    std::string cut = dataDir + "/cut.mp4";
    {
        std::ifstream in(clipPath, std::ios::binary);
        // The extra parentheses around the first iterator are needed; without them the line would
        // declare a function instead of a string.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The unnamed stream is closed at the end of this statement, so the half file is
        // completely written before a player opens it.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    auto* speaker = go->AddComponent<AudioSource>();
    player->SetTargetAudioSource(0, speaker);
    for (const std::string& address : {garbage, cut, dataDir + "/missing.mp4", std::string("https://example.com/a.mp4"),
                                       std::string("file://elsewhere/a.mp4")}) {
        SCOPED_TRACE(address);
        player->url = address;
        // A new capture for each address makes the count below start from zero.
        LogCapture log;
        Log::SetEchoToStderr(false);
        player->isLooping = true;
        player->Play();
        Step(30);
        player->Play();
        // Switching the object off and on must not bring a second error for the same address, and
        // neither must the repeated Play calls.
        go->SetActive(false);
        go->SetActive(true);
        player->Play();
        Step(30);
        Log::SetEchoToStderr(true);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot play \"" + address + "\""));
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->texture());
        EXPECT_FALSE(speaker->isStreaming());
    }
    // A failure doesn't stick to the player: a good address plays again on the same component.
    player->url = clipPath;
    player->Play();
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, AddressesNameLocalFilesOnly) {
    struct Case {
        const char* address;
        const char* path;
    } cases[] = {{"/data/clip.mp4", "/data/clip.mp4"},        {"clip.mp4", "clip.mp4"},
                 {"file:///data/clip.mp4", "/data/clip.mp4"}, {"file:////data/clip.mp4", "/data/clip.mp4"},
                 {"file://localhost/data/a.mp4", "/data/a.mp4"}, {"file:///data/a%20b.mp4", "/data/a b.mp4"},
                 {"file://server/data/a.mp4", ""},            {"http://127.0.0.1/a.mp4", ""},
                 {"file://", ""}};
    // An empty result means refused. A file URL may name no host or localhost, extra leading
    // slashes collapse into one, and %20 is decoded to a space.
    for (const Case& c : cases) EXPECT_EQ(VideoPlayer::LocalPath(c.address), c.path) << c.address;
}

TEST_F(VideoPlayerTest, ItsSoundGoesToTheTargetAudioSourceAsAStream) {
    auto* speaker = go->AddComponent<AudioSource>();
    player->SetTargetAudioSource(0, speaker);
    player->url = clipPath;
    player->Play();
    EXPECT_EQ(player->audioTrackCount(), 1);
    EXPECT_TRUE(speaker->isStreaming());
    // Half a second outlasts the 0.4 s clip, so the whole sound has passed: 17640 frames expected,
    // within 2205.
    StepSeconds(0.5);
    // 0.4 s of tone at the stream's rate, give or take the encoder's padding.
    EXPECT_NEAR(static_cast<double>(speaker->streamedFrames()), 0.4 * 44100, 0.05 * 44100);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(speaker->isStreaming());

    // The mode is changed between plays and takes effect with the next Play.
    player->audioOutputMode = VideoAudioOutputMode::None;
    player->Play();
    EXPECT_FALSE(speaker->isStreaming());
}

TEST_F(VideoPlayerTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    player->url = clipPath;
    player->playOnAwake = true;
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    // The component was already awake when playOnAwake was set, so it is disabled and enabled
    // again to trigger the start.
    player->SetEnabled(true);
    EXPECT_TRUE(player->isPlaying());
    // Deactivating the object stops the player just as disabling the component does, and the
    // texture goes too.
    go->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->texture());
}

}  // namespace

namespace {
using namespace engine;

// Reuses the clip and player set up by the base fixture under a separate suite name.
class VideoPlayerStateTest : public VideoPlayerTest {};

TEST_F(VideoPlayerStateTest, TheSpeedScalesThePassAndEachPassEndsWithOneEvent) {
    player->url = clipPath;  // four pictures at 10 a second: 0.4 s a pass
    player->isLooping = true;
    int ends = 0;
    player->loopPointReached.Add([&](VideoPlayer* source) {
        EXPECT_EQ(source, player);
        ++ends;
    });
    player->Play();
    EXPECT_EQ(player->frameCount(), 4);
    StepSeconds(0.9);
    // 0.9 s is two passes of 0.4 s and 0.1 s of the third.
    EXPECT_EQ(ends, 2) << "two whole passes";
    player->playbackSpeed = 4;
    StepSeconds(1.0);
    // One second at four times the speed is 4 s of video, exactly ten passes, which adds to the
    // two before.
    EXPECT_EQ(ends, 12) << "ten more at four times the speed";
    player->playbackSpeed = 0.5f;
    const long frame = player->frame();
    StepSeconds(0.8);
    EXPECT_EQ(ends, 13);
    // At half speed 0.8 s covers 0.4 s of video, or four pictures. The frame number runs on across
    // the loop; if it restarted with each pass the difference would be near 0.
    EXPECT_NEAR(player->frame() - frame, 4, 1);

    // Unlooped, the pass ends once and the player stops.
    player->isLooping = false;
    player->playbackSpeed = 1;
    StepSeconds(1.0);
    // One second is longer than the rest of the pass, yet only one event may come, because the
    // player stops there.
    EXPECT_EQ(ends, 14);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frameCount(), 4) << "still open on its last picture";
}

}  // namespace
