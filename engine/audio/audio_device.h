#pragma once
// Sound output on SDL2_mixer. Silent mode keeps the same bookkeeping without a device, so a headless
// run and the tests see which sounds play and for how long.

#include <cstdint>
#include <string>

namespace engine::audio {

// Opens the mixer; silent when asked or when no device opens (then a line says so). False only when
// a device was wanted and none opened. Clips and voices do not outlive Close.
bool Open(bool silent);
void Close();
bool IsSilent();

// Clip from assets/sounds/NAME.wav, loaded once. -1 with a logged error when missing or damaged.
int LoadClip(const std::string& name);
float ClipLength(int clip);  // seconds

// A voice plays a clip after 'delay' seconds, from 'startTime' seconds into it.
// Returns the voice id, or -1 when the clip is unknown.
int Play(int clip, float volume, float delay, float startTime, bool loop);
void Stop(int voice);
bool IsPlaying(int voice);  // also true while waiting out its delay; false while paused
// A paused voice holds its place (and what is left of its delay) until it is resumed.
void Pause(int voice);
void Resume(int voice);
bool IsPaused(int voice);
// Seconds into the clip (0 while waiting out its delay); -1 for an unknown voice.
float PlaybackTime(int voice);
void SetVolume(int voice, float volume);
// A voice looped while it plays goes on at the end of its pass; one unlooped ends there.
void SetLoop(int voice, bool loop);
void SetPitch(int voice, float pitch);  // kept; SDL2_mixer plays at the clip's own rate
float GetPitch(int voice);

// Streams: a voice that plays interleaved 16-bit samples fed by code (a video's sound) in the
// stream format, for as long as it is fed; silent mode plays them on its clock and drops them.
struct StreamFormat {
    int sampleRate = 44100;
    int channels = 2;
};
StreamFormat GetStreamFormat();
int PlayStream(float volume);  // the voice id, or -1 when the device cannot take one
// Samples past what two seconds hold are dropped, oldest first, so a stalled device never piles up.
void QueueStream(int voice, const std::int16_t* samples, int frames);
// Frames queued and not yet played; -1 for a voice that is not a stream.
long StreamQueuedFrames(int voice);

// One music track at a time.
void PlayMusic(int clip, float volume, bool loop);
void StopMusic();
bool IsMusicPlaying();

// Advances delays and the silent clock by real seconds; once a frame.
void Update(float realDeltaTime);

}  // namespace engine::audio
