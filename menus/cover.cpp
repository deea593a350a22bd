/*
 * Runs the title scene. Start brings the music and both switches in line with the stored settings,
 * then ties the switches to SoundSetting; the button methods change scene or quit.
 */
#include "menus/cover.h"

#include "app/change_scene.h"
#include "app/main_store.h"
#include "engine/audio/audio_controller.h"
#include "engine/runtime/application.h"
#include "menus/help.h"
#include "menus/sound_setting.h"

ENGINE_REGISTER_COMPONENT(Cover, "Cover", engine::Component, ENGINE_METHOD(Cover, OnSetting),
                          ENGINE_METHOD(Cover, OnHelp), ENGINE_METHOD(Cover, OnCarSelect), ENGINE_METHOD(Cover, OnQuit))

void Cover::Start() {
    Main* progress = Main::Sington();
    // Skipped when the music is already playing, so coming back to this scene doesn't restart the
    // track.
    if (progress->isMuiscOn() && !engine::AudioController::IsPlaying("music")) progress->PlayMusic("music");
    // The stored states first, the handlers after, so showing them changes nothing.
    if (music) music->SetIsOn(progress->isMuiscOn());
    if (sound) sound->SetIsOn(progress->isSoundOn());
    // Through the sound switches, so the extra sources follow at once.
    if (music) music->onToggle.Add(this, [](engine::UIToggleButton* t) { SoundSetting::SetMusicMuted(!t->isOn()); });
    // The switch says on while the setter takes muted, hence the negation.
    if (sound) sound->onToggle.Add(this, [](engine::UIToggleButton* t) { SoundSetting::SetMixerMuted(!t->isOn()); });
}

void Cover::OnSetting() { ChangeScene::StartChange("Setting", 1); }

void Cover::OnHelp() { ChangeScene::StartChange("Help", 1); }

void Cover::OnCarSelect() {
    // A count of zero leads to the Help scene, with no change to the garage from here.
    if (Help::GetShowHelpCount() != 0)
        ChangeScene::StartChange("CarSelect", 1);
    else
        OnHelp();
}

void Cover::OnQuit() { engine::Application::Quit(); }

void Cover::VisitFields(engine::FieldVisitor& v) {
    v.Field("sound", sound);
    v.Field("music", music);
}
