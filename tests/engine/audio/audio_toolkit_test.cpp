/*
 * Plays sounds through AudioController on running engine frames. A play call looks up a named
 * entry, makes a game object with an AudioObject and its AudioSource, and returns null if that
 * cannot be done; the object removes itself once its clip is over. The static calls go to the
 * controller that the fixture creates, so destroying it turns them into refusals. Sounds vanish
 * while frames are stepped, so the cases that look at one after its end hold a Handle, which then
 * reads false.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_controller.h"
#include "engine/core/core.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

class AudioToolkitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controllerObject = GameObject::Create("AudioController");
        controller = controllerObject->AddComponent<AudioController>();
        // Clips of the project: click 0.04 s, whoosh 0.5 s, music 4 s.
        controller->sounds = {{"click", "click", 1}, {"whoosh", "whoosh", 0.5f}, {"music", "music", 0.8f},
                              {"broken", "no_such_clip", 1}};
    }

    void TearDown() override {
        // Cases that call Quiet do not undo it themselves, so the echo is turned on again here for
        // the tests that follow.
        Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // The failure cases expect their lines; keep them off the test output.
    void Quiet() { Log::SetEchoToStderr(false); }

    // Counts the living sound objects, which shows whether a failed play call left one behind.
    static std::size_t SoundCount() { return FindObjectsOfType<AudioObject>().size(); }

    GameObject* controllerObject = nullptr;
    AudioController* controller = nullptr;
};

TEST_F(AudioToolkitTest, TwoDimensionalSoundPlaysUnderTheControllerAndGoesWhenItEnds) {
    AudioObject* sound = AudioController::Play("whoosh", 0.5f);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->audioID(), "whoosh");
    ASSERT_NE(sound->primaryAudioSource(), nullptr);
    EXPECT_EQ(sound->secondaryAudioSource(), nullptr);
    EXPECT_EQ(sound->primaryAudioSource()->clip, "whoosh");
    EXPECT_FLOAT_EQ(sound->primaryAudioSource()->volume(), 0.25f);  // the entry's volume times the call's
    EXPECT_FLOAT_EQ(sound->primaryAudioSource()->spatialBlend, 0);
    // With no position given, the sound hangs under the controller and is not spatial.
    EXPECT_EQ(sound->transform()->parent(), controllerObject->transform());
    EXPECT_TRUE(AudioController::IsPlaying("whoosh"));
    EXPECT_FALSE(AudioController::IsPlaying("click"));

    StepSeconds(0.3);
    EXPECT_TRUE(AudioController::IsPlaying("whoosh"));
    // Makes 0.65 s in all, past the 0.5 s clip.
    StepSeconds(0.35);
    EXPECT_FALSE(AudioController::IsPlaying("whoosh"));
    EXPECT_EQ(SoundCount(), 0u);
}

// A sound started once and then told to loop (as the siren is, by the code that started it) goes
// on past its end; told to stop looping, it ends with its pass.
TEST_F(AudioToolkitTest, LoopingChangedWhileASoundPlaysTakesEffect) {
    AudioObject* sound = AudioController::Play("whoosh", 1);
    ASSERT_NE(sound, nullptr);
    Handle<AudioObject> alive(sound);
    // The sound was started without looping; no call follows this assignment, so the stepped
    // frames have to carry the change to the running voice.
    sound->primaryAudioSource()->loop = true;
    // Two full passes and 0.3 s of a third. Once looping is turned off, that pass ends at 1.5 s,
    // well within the 0.6 s stepped next.
    StepSeconds(1.3);
    ASSERT_TRUE(alive) << "a looped sound outlives its clip";
    EXPECT_TRUE(AudioController::IsPlaying("whoosh"));
    sound->primaryAudioSource()->loop = false;
    StepSeconds(0.6);
    EXPECT_FALSE(alive) << "unlooped, it ends with its pass and removes itself";
}

TEST_F(AudioToolkitTest, DelayAndStartTimeShiftWhenTheSoundEnds) {
    // After the volume come the delay and the start time. This one waits 0.5 s and ends at 1.0 s;
    // the other has 0.1 s left. The checks fall at 0.2 s, 0.8 s and 1.1 s.
    AudioObject* late = AudioController::Play("whoosh", 1, 0.5f, 0);
    AudioObject* tail = AudioController::Play("whoosh", 1, 0, 0.4f);
    ASSERT_NE(late, nullptr);
    ASSERT_NE(tail, nullptr);
    Handle<AudioObject> lateHandle(late), tailHandle(tail);

    StepSeconds(0.2);
    EXPECT_FALSE(tailHandle) << "only 0.1 s of the clip was left to play";
    ASSERT_TRUE(lateHandle) << "still waiting out its delay";
    // A sound waiting out its delay already counts as playing; otherwise its object could be taken
    // for finished and removed too early.
    EXPECT_TRUE(lateHandle->IsPlaying());
    StepSeconds(0.6);
    EXPECT_TRUE(lateHandle) << "started at 0.5 s, ends at 1 s";
    StepSeconds(0.3);
    EXPECT_FALSE(lateHandle);
}

TEST_F(AudioToolkitTest, PositionedSoundSitsAtTheWorldPositionUnderItsParent) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({10, 0, 5});
    // The position is in world space and is not added to the parent's: under a car at 10, 0, 5 the
    // sound still ends up at 12, 1, 5.
    AudioObject* sound = AudioController::Play("click", Vector3{12, 1, 5}, car->transform(), 1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform()->parent(), car->transform());
    EXPECT_EQ(sound->transform()->position(), (Vector3{12, 1, 5}));
    EXPECT_FLOAT_EQ(sound->primaryAudioSource()->spatialBlend, 1);

    // With a position but no parent, the sound stays at the top of the scene and does not fall
    // back to the controller.
    AudioObject* loose = AudioController::Play("click", Vector3{1, 2, 3}, nullptr, 1);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    EXPECT_EQ(loose->transform()->position(), (Vector3{1, 2, 3}));
}

TEST_F(AudioToolkitTest, PitchReachesTheSources) {
    AudioObject* sound = AudioController::Play("whoosh");
    ASSERT_NE(sound, nullptr);
    sound->SetPitch(1.5f);
    EXPECT_FLOAT_EQ(sound->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(sound->primaryAudioSource()->pitch(), 1.5f);
}

TEST_F(AudioToolkitTest, MusicLoopsIsReplacedByNewMusicAndStops) {
    // PlayMusic makes the track loop without being asked, unlike Play.
    AudioObject* music = AudioController::PlayMusic("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->primaryAudioSource()->loop);
    StepSeconds(5);  // past the 4 s clip
    EXPECT_TRUE(AudioController::IsPlaying("music"));

    ASSERT_NE(AudioController::PlayMusic("whoosh"), nullptr);
    Step();
    EXPECT_FALSE(AudioController::IsPlaying("music")) << "one music track at a time";
    EXPECT_TRUE(AudioController::IsPlaying("whoosh"));
    Quiet();
    // The unknown name is turned down before the current track is touched, so a mistyped name does
    // not silence the game.
    EXPECT_EQ(AudioController::PlayMusic("no-such-track"), nullptr);
    Step();
    EXPECT_TRUE(AudioController::IsPlaying("whoosh")) << "an unknown track leaves the music alone";

    EXPECT_TRUE(AudioController::StopMusic());
    Step();
    EXPECT_FALSE(AudioController::IsPlaying("whoosh"));
    // The result tells whether there was music to stop, so a second call in a row gives false.
    EXPECT_FALSE(AudioController::StopMusic()) << "nothing left to stop";
}

TEST_F(AudioToolkitTest, UnplayableSoundsGiveNullAndLeaveNothingBehind) {
    Quiet();
    LogCapture log;
    EXPECT_EQ(AudioController::Play("nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound named \"nope\""));
    EXPECT_EQ(AudioController::PlayMusic("nope"), nullptr);
    // The position selects the other overload, which has to refuse an unknown name in the same
    // way.
    EXPECT_EQ(AudioController::Play("nope", Vector3{}, nullptr), nullptr);
    // This entry is listed, so the lookup succeeds and the failure comes from its clip. That is an
    // error and not the warning an unlisted name gives, and no sound object may remain from the
    // attempt.
    EXPECT_EQ(AudioController::Play("broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_clip"));
    EXPECT_EQ(SoundCount(), 0u);
    EXPECT_EQ(GameObject::Find("AudioObject:broken"), nullptr);
    EXPECT_FALSE(AudioController::IsPlaying("nope"));
}

TEST_F(AudioToolkitTest, WithoutAControllerNothingPlays) {
    DestroyImmediate(controllerObject);
    EXPECT_FALSE(AudioController::DoesInstanceExist());
    Quiet();
    LogCapture log;
    // The calls are static and can be made without a controller: they log a warning and give null
    // or false.
    EXPECT_EQ(AudioController::Play("click"), nullptr);
    EXPECT_EQ(AudioController::PlayMusic("music"), nullptr);
    EXPECT_FALSE(AudioController::StopMusic());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no controller"));
}

TEST_F(AudioToolkitTest, ASecondControllerStaysIdle) {
    Quiet();
    LogCapture log;
    // The controller already in place keeps its role; the newcomer only logs a warning.
    GameObject::Create("Other")->AddComponent<AudioController>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already in use"));
    EXPECT_EQ(AudioController::Instance(), controller);
    // The second controller still exists at this point, yet no instance is reported, so removing
    // the active one leaves the game without sound control.
    DestroyImmediate(controllerObject);
    EXPECT_FALSE(AudioController::DoesInstanceExist()) << "the idle one does not take over";
}

TEST_F(AudioToolkitTest, StoppingOrDestroyingASoundSilencesIt) {
    AudioObject* sound = AudioController::Play("whoosh");
    ASSERT_NE(sound, nullptr);
    Handle<AudioObject> handle(sound);
    // The sound falls silent at once, while its object goes only with the next step.
    sound->Stop();
    EXPECT_FALSE(AudioController::IsPlaying("whoosh"));
    Step();
    EXPECT_FALSE(handle);

    AudioObject* other = AudioController::Play("whoosh");
    ASSERT_NE(other, nullptr);
    AudioSource* source = other->primaryAudioSource();
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying()) << "muting keeps the voice running";
    // Stop is not called here: destroying the object has to end the voice by itself, even though
    // the source is still playing and muted.
    DestroyImmediate(other->gameObject());
    EXPECT_FALSE(AudioController::IsPlaying("whoosh"));
}

// Un-pausing resumes only what a pause held: a stopped source stays stopped, and a sound held by a
// pause outlives its clip's length without its object going.
TEST_F(AudioToolkitTest, UnPauseResumesOnlyAPausedSource) {
    AudioObject* sound = AudioController::Play("whoosh");
    ASSERT_NE(sound, nullptr);
    Handle<AudioObject> alive(sound);
    AudioSource* source = sound->primaryAudioSource();
    StepSeconds(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // isPlaying is false for a paused source as well as an ended one. isPaused tells them apart,
    // and the sound's object must not remove itself while it is true.
    EXPECT_TRUE(source->isPaused());
    // Only 0.3 s of the clip is left, so a pause that let time run on would have ended it here.
    // The 0.4 s stepped after UnPause do end it.
    StepSeconds(1.0);
    ASSERT_TRUE(alive) << "held, not ended";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.4);
    EXPECT_FALSE(alive) << "it played the rest of its clip and went";

    // A bare source with no AudioObject beside it, so it can be stopped and tried again without
    // its object removing itself.
    auto* plain = GameObject::Create("Lift")->AddComponent<AudioSource>();
    plain->clip = "whoosh";
    plain->UnPause();
    EXPECT_FALSE(plain->isPlaying()) << "never started";
    ASSERT_TRUE(plain->Play());
    plain->Stop();
    plain->UnPause();
    EXPECT_FALSE(plain->isPlaying()) << "stopped stays stopped";
}

}  // namespace
