/*
 * Turns a sound's name into a game object that carries an AudioSource and an AudioObject. The
 * static calls go through the one controller that Awake stored in instance_, and the play calls
 * hand Spawn a Placement saying where the object goes. Music is an ordinary looping spawn whose
 * handle is also kept in music_, so that the next track or StopMusic can end it.
 */
#include "engine/audio/audio_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioController, "AudioController", Component)

void AudioController::Awake() {
    // The first controller to wake keeps the role; the static calls do not look at the sounds of a
    // later one.
    if (instance_ && instance_.Get() != this) {
        Log::Warning("AudioController on '" + name() + "': another controller is already in use ('" +
                     instance_->name() + "'); this one stays idle");
        return;
    }
    instance_ = this;
}

// With duplicate names the first entry wins. The pointer goes into 'sounds', so it must not be
// kept across a change to that list.
const AudioEntry* AudioController::FindEntry(const std::string& soundName) const {
    auto it = std::find_if(sounds.begin(), sounds.end(), [&](const AudioEntry& e) { return e.name == soundName; });
    return it != sounds.end() ? &*it : nullptr;
}

AudioController* AudioController::RequireInstance(const std::string& soundName) {
    AudioController* controller = instance_.Get();
    if (!controller)
        Log::Warning("AudioController: no controller in the scene; sound \"" + soundName + "\" not played");
    return controller;
}

AudioObject* AudioController::Spawn(const std::string& soundName, float volume, float delay, float startTime,
                                    bool loop, const Placement& placement) {
    const AudioEntry* entry = FindEntry(soundName);
    if (!entry) {
        Log::Warning("AudioController: no sound named \"" + soundName + "\"");
        return nullptr;
    }
    GameObject* go = GameObject::Create("AudioObject:" + soundName);
    // The parent is set first, so the world position that follows is applied under the final
    // parent.
    go->transform()->SetParent(placement.parent, false);
    if (placement.positioned) go->transform()->SetPosition(placement.worldPosition);
    auto* source = go->AddComponent<AudioSource>();
    // Clip, loop and volume must be in place before Play, which reads them when it creates the
    // voice.
    source->clip = entry->clip;
    source->loop = loop;
    source->spatialBlend = placement.positioned ? 1.0f : 0.0f;
    // The designer's and the caller's volumes multiply, and SetVolume clamps the result: 0.8 * 1.5
    // = 1.2 plays at 1.
    source->SetVolume(entry->volume * volume);
    if (!source->Play(delay, startTime)) {
        DestroyImmediate(go);
        return nullptr;
    }
    // Added only after Play has succeeded, because AudioObject's Update destroys an object whose
    // sources neither play nor are paused.
    auto* sound = go->AddComponent<AudioObject>();
    sound->audioID_ = soundName;
    sound->primary_ = source;
    return sound;
}

AudioObject* AudioController::Play(const std::string& soundName, float volume, float delay, float startTime) {
    AudioController* controller = RequireInstance(soundName);
    if (!controller) return nullptr;
    return controller->Spawn(soundName, volume, delay, startTime, false, {controller->transform(), false, {}});
}

AudioObject* AudioController::Play(const std::string& soundName, Vector3 worldPosition, Transform* parent,
                                   float volume, float delay, float startTime) {
    AudioController* controller = RequireInstance(soundName);
    if (!controller) return nullptr;
    return controller->Spawn(soundName, volume, delay, startTime, false, {parent, true, worldPosition});
}

AudioObject* AudioController::PlayMusic(const std::string& soundName, float volume) {
    AudioController* controller = RequireInstance(soundName);
    if (!controller) return nullptr;
    // An unknown track leaves the one playing alone.
    if (!controller->FindEntry(soundName)) {
        Log::Warning("AudioController: no sound named \"" + soundName + "\"; the music goes on unchanged");
        return nullptr;
    }
    StopMusic();
    AudioObject* music = controller->Spawn(soundName, volume, 0, 0, true, {controller->transform(), false, {}});
    controller->music_ = music;
    return music;
}

bool AudioController::StopMusic() {
    AudioController* controller = instance_.Get();
    if (!controller || !controller->music_) return false;
    controller->music_->Stop();
    // Reset at once, since the stopped object is removed only at the end of the frame; a second
    // call then returns false.
    controller->music_.Reset();
    return true;
}

bool AudioController::IsPlaying(const std::string& soundName) {
    // Looks through the audio objects themselves, so it needs no controller. A delayed sound
    // counts as playing, a paused one does not.
    for (AudioObject* sound : FindObjectsOfType<AudioObject>())
        if (sound->audioID() == soundName && sound->IsPlaying()) return true;
    return false;
}

}  // namespace engine
