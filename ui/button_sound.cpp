/*
 * At start it hooks Click() to the button if the object has one, then adds an audio source to the
 * same object, gives it the clip and hands it to SoundSetting.
 */
#include "ui/button_sound.h"

#include "engine/ui/button.h"
#include "menus/sound_setting.h"

ENGINE_REGISTER_COMPONENT(ButtonSound, "ButtonSound", engine::Component, ENGINE_METHOD(ButtonSound, Click))

void ButtonSound::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick().Add(this, [this] { Click(); });
    engine::AudioSource* made = gameObject()->AddComponent<engine::AudioSource>();
    made->clip = click;
    made->loop = false;
    source = made;
    SoundSetting::AdditionSoundAudio(made, false);
}

void ButtonSound::Click() {
    if (source) source->Play();
}

void ButtonSound::VisitFields(engine::FieldVisitor& v) { v.Field("click", click); }
