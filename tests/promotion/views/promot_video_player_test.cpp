// The promotion video player: where its file is played from, restarts, muting, decorations, and
// the aspect fitting of the image that shows it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/runtime/application.h"
#include "engine/ui/rect_transform.h"
#include "promotion/views/promot_video_aspect_adjust.h"
#include "promotion/views/promot_video_player.h"
#include "support/engine_fixture.h"
#include "support/test_clip.h"

namespace {
using namespace PromotSystem;
using engine::LogLevel;

// Scene for the player tests: a "Video" object with the image and the player, and a separate
// "Load" object with the animation. One clip lies in the cache folder and one outside it, because
// the player treats the two places differently. The raw pointers refer to components held by the
// scene, so the fixture never deletes them.
class PromotVideoPlayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The closing slash matters, since file names are appended to cacheDir directly, as in
        // cacheDir + "4_9.mp4".
        cacheDir = engine::Application::temporaryCachePath() + "/cachePromot/";
        ASSERT_TRUE(engine::Files::CreateFolder(cacheDir));
        ASSERT_TRUE(engine::Files::CreateFolder(dataDir + "/external"));
        inCache = cacheDir + "4_9.mp4";
        outside = dataDir + "/external/clip.mp4";
        std::string error;
        ASSERT_TRUE(testing_support::MakeTestClip(inCache, {{0xff0000, 0x00ff00, 0x0000ff}}, error)) << error;
        ASSERT_TRUE(testing_support::MakeTestClip(outside, {{0xffffff, 0x000000}}, error)) << error;

        screen = engine::GameObject::Create("Video");
        screen->AddComponent<engine::RectTransform>();
        image = screen->AddComponent<engine::RawImage>();
        engine::GameObject* load = engine::GameObject::Create("Load");
        load->AddComponent<engine::RectTransform>();
        animation = load->AddComponent<ColorAnimation>();
        animation->item = load->AddComponent<engine::RawImage>();
        animation->startValue = 0;
        animation->endValue = 1;
        // Long on purpose: after about one second the animation has covered only a tenth of its
        // time, so a test can tell an animation still running from one put back to startValue.
        animation->duration = 10;
        // The player has its videoCtrl by the time AddComponent returns. The image and the
        // animation are handed over only afterwards, so its setup has to cope with both being
        // unset.
        player = screen->AddComponent<PromotVideoPlayer>();
        player->videoRawImage = image;
        player->loadFaceAnimation = animation;
    }
    void TearDown() override {
        // Tests that provoke errors switch the echo off and leave it off. Restoring it here works
        // even when an ASSERT ends the test body early.
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    std::string cacheDir, inCache, outside;
    engine::GameObject* screen = nullptr;
    engine::RawImage* image = nullptr;
    ColorAnimation* animation = nullptr;
    PromotVideoPlayer* player = nullptr;
};

TEST_F(PromotVideoPlayerTest, ItFindsOrAddsItsVideoPlayerAndAnAudioSourceForTrackZero) {
    // The fixture added neither a VideoPlayer nor an AudioSource, so both found below were added
    // by the player itself.
    engine::VideoPlayer* ctrl = player->videoCtrl.Get();
    ASSERT_TRUE(ctrl);
    EXPECT_EQ(ctrl->gameObject(), screen);
    EXPECT_TRUE(ctrl->playOnAwake);  // switched back on once the player is enabled
    EXPECT_TRUE(ctrl->isLooping);
    EXPECT_EQ(ctrl->audioOutputMode, engine::VideoAudioOutputMode::AudioSource);
    EXPECT_EQ(ctrl->controlledAudioTrackCount(), 1);
    EXPECT_EQ(ctrl->GetTargetAudioSource(0), screen->GetComponent<engine::AudioSource>());

    // A VideoPlayer that already sits on a child is taken instead of adding one to the holder. It
    // has to exist before PromotVideoPlayer is added, because the lookup is done by the time
    // AddComponent returns.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(holder->transform());
    auto* own = child->AddComponent<engine::VideoPlayer>();
    EXPECT_EQ(holder->AddComponent<PromotVideoPlayer>()->videoCtrl.Get(), own);
}

TEST_F(PromotVideoPlayerTest, APathInTheCachePlaysAsItIsAndOneOutsideIsCopiedIntoTheCacheFirst) {
    player->SetVideoFilePath(inCache);
    EXPECT_EQ(player->videoFilePath, inCache);
    EXPECT_EQ(player->videoCtrl->url, inCache);
    EXPECT_TRUE(player->isPlaying());
    // The image takes its picture from the video player while frames run, so the texture is
    // compared only after stepping.
    Step(3);
    EXPECT_EQ(image->texture(), player->videoCtrl->texture());

    player->SetVideoFilePath(outside);
    // The copy keeps the file name of its source, and videoFilePath then names the copy and not
    // the path that was passed in.
    std::string copy = cacheDir + "clip.mp4";
    EXPECT_EQ(player->videoFilePath, copy);
    EXPECT_TRUE(player->isPlaying());
    std::string original, copied;
    ASSERT_TRUE(engine::Files::Read(outside, original));
    ASSERT_TRUE(engine::Files::Read(copy, copied));
    EXPECT_EQ(copied, original);
    std::vector<engine::Files::Entry> files;
    // The two files expected are the fixture's 4_9.mp4 and the new clip.mp4.
    ASSERT_TRUE(engine::Files::List(cacheDir, files));
    EXPECT_EQ(files.size(), 2u);  // no temporary file left beside the copy
}

TEST_F(PromotVideoPlayerTest, AFailedCopyPlaysTheSourceAndSaysWhy) {
    // The cache folder cannot be made: a file holds its name.
    std::string blockedCache = engine::Application::temporaryCachePath();
    ASSERT_TRUE(engine::Files::Delete(inCache));
    std::filesystem::remove_all(cacheDir);
    ASSERT_TRUE(engine::Files::WriteAtomically(blockedCache + "/cachePromot", "not a folder"));
    // The first source fails because the folder is blocked. The others fail on the name itself:
    // what follows the last slash is empty, "." or "..", and none of these can name a copy.
    struct Case {
        std::string source;
        std::string why;
    } cases[] = {{outside, "cachePromot"}, {dataDir + "/external/", "\"\" is not a file name"},
                 {dataDir + "/external/.", "\".\" is not a file name"}, {dataDir + "/external/..", "\"..\" is not a file name"}};
    engine::Log::SetEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Made anew for each case, so the count of exactly one error covers a single call.
        engine::LogCapture log;
        EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(c.source), c.source);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PromotCache --> Copy File from " + c.source + " To InnerCache :"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why));
    }
    player->SetVideoFilePath(outside);
    EXPECT_EQ(player->videoFilePath, "file:///" + outside);
    EXPECT_TRUE(player->isPlaying());
    // An empty path and a path with no file behind it also come back unchanged.
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(""), "");
    EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(dataDir + "/external/missing.mp4"), dataDir + "/external/missing.mp4");
}

TEST_F(PromotVideoPlayerTest, TheSamePathAgainRestartsNeitherTheVideoNorTheLoadAnimation) {
    player->SetVideoFilePath(inCache);
    StepSeconds(1.05);  // 0.3 s clip looping: past its first pass
    long frames = player->videoCtrl->frame();
    float loaded = animation->currentValue;
    // The clip has three frames, so a number above 4 shows that frame() goes on counting across
    // loops instead of starting over with each pass.
    EXPECT_GT(frames, 4);
    EXPECT_GT(loaded, 0.05f);

    // A restart would show at once: the frame would drop to 1 and the animation to 0, as they do
    // below for a different path.
    player->SetVideoFilePath(inCache);
    EXPECT_EQ(player->videoCtrl->frame(), frames);
    EXPECT_FLOAT_EQ(animation->currentValue, loaded);

    player->SetVideoFilePath(outside);
    EXPECT_EQ(player->videoCtrl->frame(), 1);
    EXPECT_FLOAT_EQ(animation->currentValue, 0);
    EXPECT_EQ(image->texture(), engine::Textures::Black());  // until its first frame is taken
    Step();
    EXPECT_EQ(image->texture(), player->videoCtrl->texture());
}

// Hiding the object stops playback but does not forget the path, so showing it again resumes
// without another SetVideoFilePath.
TEST_F(PromotVideoPlayerTest, HiddenAndShownAgainItPlaysItsVideoAgain) {
    player->SetVideoFilePath(inCache);
    screen->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    screen->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->videoCtrl->url, inCache);
    Step();
    EXPECT_EQ(image->texture(), player->videoCtrl->texture());
}

TEST_F(PromotVideoPlayerTest, TheDecorationsFollowThePathAndAnEmptyPathStopsBlack) {
    auto make = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go;
    };
    engine::GameObject* available = make("Available");
    engine::GameObject* unavailable = make("Unavailable");
    auto* badge = make("Badge")->AddComponent<engine::RawImage>();
    auto* states = screen->AddComponent<PromotVideoPlayerStates>();
    // The null entry checks that a gap in the list is skipped and does not stop the other
    // decorations from being switched.
    states->availableItems = {available, nullptr};
    states->unAvailableItems = {unavailable};
    states->availableBehaviours = {badge};
    player->playerState = {states};

    // With no path set yet, one frame is enough to put the decorations into the unavailable state
    // and the image to black.
    Step();
    EXPECT_FALSE(available->activeSelf());
    EXPECT_TRUE(unavailable->activeSelf());
    EXPECT_FALSE(badge->enabled());
    EXPECT_EQ(image->texture(), engine::Textures::Black());

    player->SetVideoFilePath(inCache);
    Step();
    EXPECT_TRUE(available->activeSelf());
    EXPECT_FALSE(unavailable->activeSelf());
    EXPECT_TRUE(badge->enabled());

    // No Step follows here: clearing the path has to stop the video, blacken the image and switch
    // the decorations within the call itself.
    player->SetVideoFilePath("");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->preVideoFilePath, "");
    EXPECT_EQ(image->texture(), engine::Textures::Black());
    EXPECT_FALSE(available->activeSelf());
    EXPECT_TRUE(unavailable->activeSelf());

    // A file that cannot be played stays black, yet counts as available.
    engine::Log::SetEchoToStderr(false);
    std::string broken = cacheDir + "4_10.mp4";
    ASSERT_TRUE(engine::Files::WriteAtomically(broken, "not a video"));
    // The file lies in the cache folder, so no copy is involved and only the decoding can fail.
    player->SetVideoFilePath(broken);
    // A playable clip shows its picture after a single step, so five steps leave ample time for
    // one to appear. The decorations follow the path and not the picture.
    Step(5);
    EXPECT_EQ(image->texture(), engine::Textures::Black());
    EXPECT_TRUE(available->activeSelf());
}

TEST_F(PromotVideoPlayerTest, WritingMuteAppliesItEvenWithTheValueItHolds) {
    auto* speaker = screen->GetComponent<engine::AudioSource>();
    player->SetVideoFilePath(inCache);
    speaker->SetMute(true);  // changed behind the player's back
    // A setter that returned early on an unchanged value would leave the speaker muted here.
    player->SetMute(false);
    EXPECT_FALSE(speaker->mute());
    player->SetMute(true);
    EXPECT_TRUE(speaker->mute());
    EXPECT_TRUE(PromotVideoPlayer::GetMute(player->videoCtrl.Get()));
    speaker->SetMute(false);
    // Writes the value the player holds, true, back to the audio source after it was changed from
    // outside.
    player->FreshMuteState();
    EXPECT_TRUE(speaker->mute());
}

TEST_F(PromotVideoPlayerTest, MutingNeedsAPlayerThatSendsItsSoundToAudioSources) {
    using Mode = engine::VideoAudioOutputMode;
    auto* speaker = screen->GetComponent<engine::AudioSource>();
    engine::VideoPlayer* ctrl = player->videoCtrl.Get();
    // Only a missing player and the modes Direct and APIOnly are reported as errors. None is
    // accepted and still mutes the target source, while AudioSource mode without a target does
    // nothing and stays silent about it, so GetMute answers false.
    struct Case {
        bool hasPlayer;
        Mode mode;
        bool hasTarget;
        const char* error;  // "" when none
        bool muted;         // what GetMute answers after SetMute(true)
    } cases[] = {{false, Mode::AudioSource, true, "the video player is missing", false},
                 {true, Mode::Direct, true, "the video player of 'Video' sends its audio to Direct, not to an audio source", false},
                 {true, Mode::APIOnly, true, "sends its audio to APIOnly", false},
                 {true, Mode::None, true, "", true},
                 {true, Mode::AudioSource, true, "", true},
                 {true, Mode::AudioSource, false, "", false}};
    engine::Log::SetEchoToStderr(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The cases share one speaker. Without this reset the mute from the fifth case would still
        // be set in the sixth, which expects an unmuted speaker.
        speaker->SetMute(false);
        ctrl->audioOutputMode = c.mode;
        ctrl->SetTargetAudioSource(0, c.hasTarget ? speaker : nullptr);
        engine::VideoPlayer* target = c.hasPlayer ? ctrl : nullptr;
        engine::LogCapture log;
        PromotVideoPlayer::SetMute(target, true);
        bool muted = PromotVideoPlayer::GetMute(target);
        EXPECT_EQ(muted, c.muted);
        EXPECT_EQ(speaker->mute(), c.muted);
        if (*c.error) {
            EXPECT_EQ(log.Count(LogLevel::Error), 2);  // one for each call
            EXPECT_TRUE(log.Contains(LogLevel::Error, "PromotVideoPlayer.SetMute: "));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "PromotVideoPlayer.GetMute: "));
            // Matched as a part of the message, which is why the APIOnly case can leave out the
            // beginning of the sentence.
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }
}

// A 400 x 400 area with the image on a child object. The adjuster sits on the area and resizes the
// child.
class PromotVideoAspectAdjustTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        area = engine::GameObject::Create("Area");
        areaRect = area->AddComponent<engine::RectTransform>();
        areaRect->SetSizeDelta({400, 400});
        engine::GameObject* shown = engine::GameObject::Create("Shown");
        shownRect = shown->AddComponent<engine::RectTransform>();
        // The child and its image must be in place before Reset below, which looks up the area's
        // own rect and the image under it.
        shown->transform()->SetParent(area->transform());
        image = shown->AddComponent<engine::RawImage>();
        adjust = area->AddComponent<PromotVideoAspectAdjust>();
        adjust->Reset();  // as when added in the editor
    }
    // A texture that has a size but no pixels, which is enough because the fitting reads only
    // width and height.
    static std::shared_ptr<engine::Texture> Sized(int w, int h) {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = w;
        texture->height = h;
        return texture;
    }

    engine::GameObject* area = nullptr;
    engine::RectTransform* areaRect = nullptr;
    engine::RectTransform* shownRect = nullptr;
    engine::RawImage* image = nullptr;
    PromotVideoAspectAdjust* adjust = nullptr;
};

TEST_F(PromotVideoAspectAdjustTest, SixWaysOfFittingAFullHdVideoIntoASquare) {
    using Type = PromotVideoAspectAdjust::AspectAdjustType;
    EXPECT_EQ(adjust->limitAreaRect.Get(), areaRect);
    EXPECT_EQ(adjust->videoImage.Get(), image);
    image->SetTexture(Sized(1920, 1080));
    // Sides are rounded up: fitting the height gives 1920 * 400 / 1080 = 711.1, so 712. FitInside
    // takes the smaller of the two scales and FitOutside the larger. The in-between type takes
    // their mean, giving 555.6 x 312.5 and so 556 x 313. NoScaling yields the area's size, not the
    // source's.
    struct Case {
        Type type;
        float width, height, scale;
    } cases[] = {{Type::NoScaling, 400, 400, 1},
                 {Type::FitVertically, 712, 400, 400.0f / 1080},
                 {Type::FitHorizontally, 400, 225, 400.0f / 1920},
                 {Type::FitInside, 400, 225, 400.0f / 1920},
                 {Type::FitOutside, 712, 400, 400.0f / 1080},
                 {Type::FitBetweenInsideAndOutSide, 556, 313, (400.0f / 1920 + 400.0f / 1080) / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        adjust->adjustType = c.type;
        // The new type takes effect when the next frame runs, not when the field is written.
        Step();
        EXPECT_EQ(adjust->targetSize, (engine::Vector2{c.width, c.height}));
        EXPECT_FLOAT_EQ(adjust->sizeScale.z, c.scale);
        EXPECT_FLOAT_EQ(shownRect->rect().width, c.width);
        EXPECT_FLOAT_EQ(shownRect->rect().height, c.height);
    }
}

TEST_F(PromotVideoAspectAdjustTest, TheSourceSizeComesFromThePlayerFirstAndAZeroSideKeepsTheLastOne) {
    adjust->adjustType = PromotVideoAspectAdjust::AspectAdjustType::FitInside;
    image->SetTexture(Sized(1920, 1080));
    Step();
    // One side of zero makes the whole size unusable: the height of 1080 is not taken over on its
    // own, and 1920 x 1080 stays in force.
    image->SetTexture(Sized(0, 1080));
    Step();
    EXPECT_EQ(adjust->videoSourceSize, (engine::Vector2{1920, 1080}));
    EXPECT_EQ(adjust->targetSize, (engine::Vector2{400, 225}));

    // The player's picture wins over the image's texture once it has one.
    auto* ctrl = area->AddComponent<engine::VideoPlayer>();
    adjust->videoPlayer = ctrl;
    std::string clip = dataDir + "/tall.mp4", error;
    ASSERT_TRUE(testing_support::MakeTestClip(clip, {{0xff0000}, 32, 64, 10, false}, error)) << error;
    ctrl->url = clip;
    ctrl->Play();
    Step();
    EXPECT_EQ(adjust->videoSourceSize, (engine::Vector2{32, 64}));
    // The height limits this tall clip: 400 / 64 = 6.25, and 32 * 6.25 = 200.
    EXPECT_EQ(adjust->targetSize, (engine::Vector2{200, 400}));

    // Without any source the last size stays; without an image the stored rect is sized.
    ctrl->Stop();
    // The image's texture has to go as well, since it would otherwise serve as the source once the
    // player has stopped.
    image->SetTexture(nullptr);
    adjust->videoImage = nullptr;
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* otherRect = other->AddComponent<engine::RectTransform>();
    // Used only because videoImage is null. It receives the same 200 x 400 target, worked out from
    // the size that was kept.
    adjust->_adjustTargetRect = otherRect;
    Step();
    EXPECT_EQ(adjust->videoSourceSize, (engine::Vector2{32, 64}));
    EXPECT_FLOAT_EQ(otherRect->rect().height, 400);
}

}  // namespace
