/*
 * Drives the audio device in silent mode, where the life of a sound follows from its clip length
 * and the seconds handed to audio::Update. The fixture opens the device with the 0.5 s whoosh clip
 * loaded and closes it after each case. Clips and voices are plain integer ids, and an id that is
 * unknown or has ended can still be asked about: it answers false, zero or -1. Time passes for the
 * voices just through Update, so each expectation follows from the sum of the steps before it.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"

namespace {
using namespace engine;

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag asks for silent mode. The device has to be open before a clip is loaded.
        audio::Open(true);
        whoosh = audio::LoadClip("whoosh");
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown, so the device gets closed.
        ASSERT_GE(whoosh, 0);
    }
    void TearDown() override {
        audio::Close();
        Log::SetEchoToStderr(true);
    }
    int whoosh = -1;
};

TEST_F(SilentAudioTest, KnowsTheClipLengthFromTheFileAndLoadsOnce) {
    EXPECT_TRUE(audio::IsSilent());
    EXPECT_NEAR(audio::ClipLength(whoosh), 0.5f, 1e-4f);
    EXPECT_EQ(audio::LoadClip("whoosh"), whoosh);
    int music = audio::LoadClip("music");
    EXPECT_NE(music, whoosh);
    EXPECT_NEAR(audio::ClipLength(music), 4.0f, 1e-4f);
}

TEST_F(SilentAudioTest, PlaysThroughItsDelayThenForTheClipLength) {
    // The third argument is the delay in seconds, the fourth the point in the clip to start from,
    // and the last turns looping on.
    int voice = audio::Play(whoosh, 1, 0.25f, 0, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Update(0.2f);
    EXPECT_TRUE(audio::IsPlaying(voice));  // still waiting
    // The 0.3 s so far cross the 0.25 s delay inside one update; the 0.05 s beyond it count as
    // played. The next two updates bring that to 0.45 s and 0.51 s.
    audio::Update(0.1f);                   // started 0.05 s ago
    audio::Update(0.4f);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Update(0.06f);  // 0.51 s into a 0.5 s clip
    EXPECT_FALSE(audio::IsPlaying(voice));
}

TEST_F(SilentAudioTest, StartTimeShortensWhatIsLeft) {
    // Starting at 0.4 s leaves 0.1 s of the clip: 0.09 s is still inside it and 0.11 s is past it.
    int voice = audio::Play(whoosh, 1, 0, 0.4f, false);
    audio::Update(0.09f);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Update(0.02f);
    EXPECT_FALSE(audio::IsPlaying(voice));

    // Starting beyond the end gives a voice that is over at once, with no update needed.
    int pastTheEnd = audio::Play(whoosh, 1, 0, 9.0f, false);
    EXPECT_FALSE(audio::IsPlaying(pastTheEnd));
}

TEST_F(SilentAudioTest, LoopsUntilStopped) {
    int voice = audio::Play(whoosh, 1, 0, 0, true);
    // Runs for 3 s, six times the length of the clip.
    for (int i = 0; i < 30; ++i) audio::Update(0.1f);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Stop(voice);
    EXPECT_FALSE(audio::IsPlaying(voice));
}

TEST_F(SilentAudioTest, StopDuringTheDelayCancelsTheSound) {
    int voice = audio::Play(whoosh, 1, 1.0f, 0, false);
    audio::Stop(voice);
    EXPECT_FALSE(audio::IsPlaying(voice));
    // Goes past the 1 s delay to show that the stopped voice does not start when its time would
    // have come.
    audio::Update(2.0f);
    EXPECT_FALSE(audio::IsPlaying(voice));
}

// A paused voice reads as silent but keeps its place, its delay included; resuming a voice that
// was never paused, or one that has ended, starts nothing.
TEST_F(SilentAudioTest, PauseHoldsTheVoiceWhereItIsAndResumeGoesOn) {
    int voice = audio::Play(whoosh, 1, 0, 0, false);
    audio::Update(0.3f);
    audio::Pause(voice);
    EXPECT_FALSE(audio::IsPlaying(voice));
    EXPECT_TRUE(audio::IsPaused(voice));
    // These 5 s do not count. The voice stays at 0.3 s, then reaches 0.45 s and 0.55 s after it is
    // resumed.
    audio::Update(5.0f);
    audio::Resume(voice);
    EXPECT_TRUE(audio::IsPlaying(voice)) << "the pause kept it";
    audio::Update(0.15f);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Update(0.1f);  // 0.55 s played of 0.5 s
    EXPECT_FALSE(audio::IsPlaying(voice));
    audio::Resume(voice);
    audio::Pause(voice);
    EXPECT_FALSE(audio::IsPlaying(voice));
    EXPECT_FALSE(audio::IsPaused(voice)) << "an ended voice is not paused";

    int waiting = audio::Play(whoosh, 1, 0.5f, 0, false);
    audio::Pause(waiting);
    // Four times the delay goes by while the voice is held, yet the full 0.5 s still has to be
    // waited out afterwards.
    audio::Update(2.0f);
    audio::Resume(waiting);
    audio::Update(0.4f);
    audio::Update(0.4f);
    EXPECT_TRUE(audio::IsPlaying(waiting)) << "its delay was held: 0.3 s into the clip";
}

TEST_F(SilentAudioTest, KeepsPitchPerVoice) {
    int a = audio::Play(whoosh, 1, 0, 0, true);
    int b = audio::Play(whoosh, 1, 0, 0, true);
    audio::SetPitch(a, 1.5f);
    EXPECT_FLOAT_EQ(audio::GetPitch(a), 1.5f);
    EXPECT_FLOAT_EQ(audio::GetPitch(b), 1.0f);
}

TEST_F(SilentAudioTest, OneMusicTrackAtATime) {
    int music = audio::LoadClip("music");
    audio::PlayMusic(music, 0.5f, false);
    EXPECT_TRUE(audio::IsMusicPlaying());
    audio::Update(3.9f);
    audio::PlayMusic(whoosh, 0.5f, false);  // replaces the first track
    audio::Update(0.6f);
    EXPECT_FALSE(audio::IsMusicPlaying());

    audio::PlayMusic(music, 1, true);
    // Two and a half passes of the 4 s track, so only looping can keep it going.
    audio::Update(10);
    EXPECT_TRUE(audio::IsMusicPlaying());
    audio::StopMusic();
    EXPECT_FALSE(audio::IsMusicPlaying());
}

TEST_F(SilentAudioTest, UnknownClipsAndVoicesAreReportedNotPlayed) {
    Log::SetEchoToStderr(false);
    LogCapture log;
    EXPECT_EQ(audio::LoadClip("no-such-sound"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-sound"));
    // A name that climbs out of its folder is refused and is not resolved to the click sound.
    EXPECT_EQ(audio::LoadClip("../sounds/click"), -1);
    EXPECT_EQ(audio::Play(-1, 1, 0, 0, false), -1);
    EXPECT_EQ(audio::Play(99, 1, 0, 0, false), -1);
    EXPECT_FALSE(audio::IsPlaying(12345));
    // Stop and SetVolume return nothing to check; with an unknown voice they simply have to come
    // back.
    audio::Stop(12345);
    audio::SetVolume(12345, 1);
    EXPECT_FLOAT_EQ(audio::ClipLength(99), 0.0f);
}

TEST_F(SilentAudioTest, CloseForgetsClipsAndVoices) {
    // Looped, so the voice cannot have ended by itself; its silence below has to come from Close.
    int voice = audio::Play(whoosh, 1, 0, 0, true);
    audio::Close();
    audio::Open(true);
    EXPECT_FALSE(audio::IsPlaying(voice));
    // Clip ids do not outlive Close: after reopening, the old id has no length until a clip is
    // loaded again.
    EXPECT_FLOAT_EQ(audio::ClipLength(whoosh), 0.0f);
}

}  // namespace

namespace {
using namespace engine;

TEST_F(SilentAudioTest, AStreamPlaysWhatItIsFedOnItsClockAndHoldsAtMostTwoSeconds) {
    audio::StreamFormat format = audio::GetStreamFormat();
    int voice = audio::PlayStream(1);
    ASSERT_GT(voice, 0);
    EXPECT_EQ(audio::StreamQueuedFrames(voice), 0);
    // One second of sound. The buffer holds one sample per channel for each frame, while
    // QueueStream is given the number of frames.
    std::vector<std::int16_t> second(static_cast<std::size_t>(format.sampleRate * format.channels), 100);
    audio::QueueStream(voice, second.data(), format.sampleRate);
    audio::Update(0.25f);
    // A quarter of the second has been played; the tolerance of 2 frames allows for rounding.
    EXPECT_NEAR(audio::StreamQueuedFrames(voice), format.sampleRate * 3 / 4, 2);
    // Offers 3 s on top of the 0.75 s still queued, and the queue stops at 2 s.
    for (int i = 0; i < 3; ++i) audio::QueueStream(voice, second.data(), format.sampleRate);
    EXPECT_EQ(audio::StreamQueuedFrames(voice), format.sampleRate * 2);
    // Starved, it goes on sounding silence until stopped.
    audio::Update(3);
    EXPECT_EQ(audio::StreamQueuedFrames(voice), 0);
    EXPECT_TRUE(audio::IsPlaying(voice));
    audio::Stop(voice);
    EXPECT_FALSE(audio::IsPlaying(voice));
    // Here -1 means that the voice is no running stream, as opposed to 0 for a stream that has run
    // dry.
    EXPECT_EQ(audio::StreamQueuedFrames(voice), -1);
    int clip = audio::Play(whoosh, 1, 0, 0, false);
    EXPECT_EQ(audio::StreamQueuedFrames(clip), -1);
}

}  // namespace
