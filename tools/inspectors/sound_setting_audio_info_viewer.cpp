/*
 * Copies one audio source's state into inspector fields every frame and passes play commands back
 * to it. Update reads from the source into the fields, while the commands go the other way, two of
 * them taking targetSartTime as input. The commands change no field here, so their effect shows
 * with the next Update. Update and the commands look the handle up on each call and do nothing
 * when it gives no source.
 */
#include "tools/inspectors/sound_setting_audio_info_viewer.h"

using namespace engine;

// A read-only mark covers just the field that follows it, so targetAudio and targetSartTime stay
// editable.
void SoundSettingAudioInfoViewer::VisitFields(FieldVisitor& v) {
    v.Field("targetAudio", targetAudio);
    v.MarkReadOnly();
    v.Field("length", length);
    v.MarkReadOnly();
    v.Field("process", process);
    v.MarkReadOnly();
    v.Field("nowPlaying", nowPlaying);
    v.MarkReadOnly();
    v.Field("nowTime", nowTime);
    v.Field("targetSartTime", targetSartTime);
}

void SoundSettingAudioInfoViewer::Update() {
    AudioSource* a = targetAudio.Get();
    // With no source the fields keep the values last read.
    if (!a) return;
    nowPlaying = a->isPlaying();
    nowTime = a->time();
    bool hasClip = !a->clip.empty();
    // -1 stands for no clip, and process is then 0. With a clip of length 8 at time 2, process is
    // 2 / 8 = 0.25.
    length = hasClip ? a->clipLength() : -1;
    // A clip of no length has no place to be through.
    process = hasClip && length > 0 ? nowTime / length : 0;
}

void SoundSettingAudioInfoViewer::Play() {
    if (AudioSource* a = targetAudio.Get()) a->Play();
}
void SoundSettingAudioInfoViewer::Pause() {
    if (AudioSource* a = targetAudio.Get()) a->Pause();
}
void SoundSettingAudioInfoViewer::UnPause() {
    if (AudioSource* a = targetAudio.Get()) a->UnPause();
}
void SoundSettingAudioInfoViewer::Stop() {
    if (AudioSource* a = targetAudio.Get()) a->Stop();
}
void SoundSettingAudioInfoViewer::SetTime() {
    if (AudioSource* a = targetAudio.Get()) a->SetTime(targetSartTime);
}
void SoundSettingAudioInfoViewer::PlayBySetStart() {
    // The play position of a source that is not playing has nowhere to go: start there directly.
    if (AudioSource* a = targetAudio.Get()) a->Play(0, targetSartTime);
}

ENGINE_REGISTER_COMPONENT(SoundSettingAudioInfoViewer, "SoundSettingAudioInfoViewer", engine::Component,
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, Play),
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, Pause),
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, UnPause),
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, Stop),
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, SetTime),
                          ENGINE_METHOD(SoundSettingAudioInfoViewer, PlayBySetStart))
