/*
 * Keeps a table of voices and plays them on SDL2_mixer channels, or on a clock of its own when
 * silent. NewVoice creates a clip voice and Start begins it, at once or from Update when its delay
 * has run out. Update also advances the silent clock, carries loops on after a partial first pass
 * and erases voices that have ended. All of this shares one AudioState, in which channelOwner
 * tells whether a voice still holds the channel it was given. Stream samples are the exception to
 * single-threaded use: the mixing thread takes them under a lock.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine::audio {
namespace {
constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;  // reserved, so sound effects never take it

// A clip's id is its index in AudioState::clips, so entries must keep their places until Close.
// The clip owns its chunk, which Close frees.
struct Clip {
    std::string name;
    float length = 0;           // seconds
    Mix_Chunk* chunk = nullptr;  // null when silent
};

// Samples fed by code; the device's mixing thread takes them, so they are shared under a lock.
struct Stream {
    std::mutex mutex;
    std::deque<std::int16_t> samples;
    // Counts single samples, not frames: two seconds of 44100 Hz stereo are 176400.
    std::size_t limit = 0;  // samples
};

// A voice waits out its delay (started is false), then plays until it is finished or its channel
// stops. Pausing can happen in either phase and holds it there.
struct Voice {
    std::shared_ptr<Stream> stream;  // set for a stream voice, which has no clip
    int clip = -1;
    float volume = 1;
    float pitch = 1;
    float delay = 0;
    // For a clip voice on the device this stays at the start time; PlaybackTime works from
    // clipStartTicks instead.
    float position = 0;  // seconds into the clip; advanced only when silent
    bool loop = false;
    bool music = false;
    bool started = false;
    bool finished = false;
    bool paused = false;
    Uint32 pausedAtTicks = 0;
    // The mixer may hand this channel to another voice once it falls idle, so check OwnsChannel
    // before touching it.
    int channel = -1;
    // Playing from a start time plays this tail of the clip's buffer first.
    Mix_Chunk tail{};
    bool inTail = false;  // the channel goes on with the whole clip, looped, when this pass ends
    Uint32 clipStartTicks = 0;  // when the clip's start played (or would have) on the device
};

struct AudioState {
    bool open = false;
    // True until a device is fully open, so calls made before Open or after a failed one take the
    // silent path.
    bool silent = true;
    int bytesPerSecond = 0;
    int frameBytes = 0;
    StreamFormat streamFormat;
    bool streamsFit = false;  // the device mixes 16-bit samples
    std::vector<Clip> clips;
    std::map<int, Voice> voices;  // nodes stay put, so a voice's tail chunk can be handed to the mixer
    // The voice id last started on each channel. Ids begin at 1, which leaves 0 to mean no owner.
    std::vector<int> channelOwner = std::vector<int>(kChannels, 0);
    int nextVoice = 1;
    int musicVoice = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// The pointer goes into a vector that LoadClip may grow, so use it before the next load.
const Clip* FindClip(int clip) {
    const auto& clips = State().clips;
    if (clip < 0 || clip >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<std::size_t>(clip)];
}

Voice* FindVoice(int id) {
    auto& voices = State().voices;
    auto it = voices.find(id);
    return it != voices.end() ? &it->second : nullptr;
}

// When a channel is reused, its entry changes to the new voice's id, and the earlier voice is then
// seen as ended.
bool OwnsChannel(int id, const Voice& v) {
    return v.channel >= 0 && v.channel < kChannels && State().channelOwner[static_cast<std::size_t>(v.channel)] == id;
}

// Maps 0..1 to the mixer's 0..128, rounded: 0.3 * 128 = 38.4 gives 38.
int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Without the ownership test, stopping an ended voice would cut off whichever voice has its
// channel now.
void HaltIfOwned(int id, const Voice& v) {
    if (!State().silent && OwnsChannel(id, v)) {
        Mix_HaltChannel(v.channel);
        State().channelOwner[static_cast<std::size_t>(v.channel)] = 0;
    }
}

void StartOnDevice(int id, Voice& v, const Clip& clip) {
    AudioState& s = State();
    int channel = v.music ? kMusicChannel : -1;
    if (v.music) Mix_HaltChannel(kMusicChannel);
    Uint32 offset = 0;
    if (v.position > 0 && s.bytesPerSecond > 0) {
        // The chunk is already in the device's format, so seconds convert with the device's byte
        // rate. At 176400 bytes a second, 0.3333 s gives byte 58794.
        offset = static_cast<Uint32>(v.position * static_cast<float>(s.bytesPerSecond));
        // Rounds down to a whole frame, 58794 to 58792 with 4-byte frames; starting inside a frame
        // would misalign the samples and channels.
        offset -= offset % static_cast<Uint32>(s.frameBytes);
        offset = std::min(offset, clip.chunk->alen);
    }
    if (offset > 0) {
        // The tail borrows the clip's buffer, and the leading 0 marks it as not owned by the
        // chunk. It lives in the voice, so the channel must be halted or done before the voice is
        // erased.
        v.tail = Mix_Chunk{0, clip.chunk->abuf + offset, clip.chunk->alen - offset, clip.chunk->volume};
        v.inTail = v.loop;  // a loop continues with the whole clip
        channel = Mix_PlayChannel(channel, &v.tail, 0);
    } else {
        // -1 repeats without end, 0 plays once.
        channel = Mix_PlayChannel(channel, clip.chunk, v.loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Warning("audio: no free channel for \"" + clip.name + "\": " + Mix_GetError());
        // The caller still gets a voice id; the next Update erases the finished voice.
        v.finished = true;
        return;
    }
    v.channel = channel;
    // Backdated by the start position: starting 2 s into a clip at tick 10000 stores 8000, so
    // PlaybackTime reads 2 s at once.
    v.clipStartTicks = SDL_GetTicks() - static_cast<Uint32>(v.position * 1000);
    s.channelOwner[static_cast<std::size_t>(channel)] = id;
    // The mixer keeps volume per channel, so without this the voice would inherit the level of the
    // channel's last user.
    Mix_Volume(channel, ToMixVolume(v.volume));
}

void Start(int id, Voice& v) {
    const Clip* clip = FindClip(v.clip);
    v.started = true;
    if (!clip) {
        v.finished = true;
        return;
    }
    if (State().silent) {
        // NewVoice has clamped the position to the clip's length, so this catches a start at the
        // very end and an empty clip.
        if (!v.loop && v.position >= clip->length) v.finished = true;
        return;
    }
    StartOnDevice(id, v, *clip);
}

// Moves a silent voice's clock; true while it still sounds.
void AdvanceSilent(Voice& v, float dt) {
    const Clip* clip = FindClip(v.clip);
    if (!clip) {
        v.finished = true;
        return;
    }
    v.position += dt;
    // A loop keeps what runs past the end: in a 2 s clip, 1.9 s plus 0.3 s wraps to 0.2 s. The
    // length test below keeps fmod from dividing by zero.
    if (v.position < clip->length) return;
    if (v.loop && clip->length > 0)
        v.position = std::fmod(v.position, clip->length);
    else if (!v.loop)
        v.finished = true;
}

// Whether the voice is still there to play (a paused one is).
bool Sounding(int id, const Voice& v) {
    if (v.finished) return false;
    // A silent stream stays until it is stopped, even with nothing queued. On the device its
    // channel loops a silent chunk, so it too outlasts an empty queue.
    if (v.stream) return v.paused || State().silent || (OwnsChannel(id, v) && Mix_Playing(v.channel) != 0);
    if (v.paused) return true;
    // A voice waiting out its delay must count as sounding, or Update would erase it before it
    // starts. A silent one ends through 'finished'.
    if (!v.started || State().silent) return true;
    if (!OwnsChannel(id, v)) return false;
    // Between the end of a pass and the Update that restarts the clip, the channel is idle; inTail
    // keeps the voice alive over that gap.
    return v.inTail || Mix_Playing(v.channel) != 0;
}

// Runs on the mixing thread: the channel plays silence, which this replaces with the stream.
void MixStream(int, void* buffer, int bytes, void* data) {
    auto* stream = static_cast<Stream*>(data);
    auto* out = static_cast<std::int16_t*>(buffer);
    std::size_t wanted = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    std::lock_guard<std::mutex> lock(stream->mutex);
    // Takes what is there and fills the rest with zeros: a 4096-byte buffer wants 2048 samples, so
    // 500 queued ones are followed by 1548 zeros.
    std::size_t taken = std::min(wanted, stream->samples.size());
    std::copy_n(stream->samples.begin(), taken, out);
    stream->samples.erase(stream->samples.begin(), stream->samples.begin() + static_cast<std::ptrdiff_t>(taken));
    std::fill(out + taken, out + wanted, std::int16_t{0});
}

// Stream voices loop this chunk only to keep their channel running, so that the mixer goes on
// calling MixStream. Both objects are static because channels keep pointing at them.
Mix_Chunk& SilenceChunk() {
    static std::vector<Uint8> zeros(4096, 0);
    static Mix_Chunk chunk{0, zeros.data(), static_cast<Uint32>(zeros.size()), MIX_MAX_VOLUME};
    return chunk;
}

int NewVoice(int clip, float volume, float delay, float startTime, bool loop, bool music) {
    const Clip* c = FindClip(clip);
    if (!c) {
        Log::Error("audio: cannot play clip " + std::to_string(clip) + ": no such clip");
        return -1;
    }
    AudioState& s = State();
    int id = s.nextVoice++;
    Voice& v = s.voices[id];
    v.clip = clip;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.delay = std::max(delay, 0.0f);
    v.loop = loop;
    v.music = music;
    v.position = std::clamp(startTime, 0.0f, c->length);
    // A loop asked to start at or past the end begins at the top: in a 3 s clip a start of 5 s is
    // clamped to 3, then set to 0.
    if (loop && c->length > 0 && v.position >= c->length) v.position = 0;
    // Without a delay the voice starts within this call; otherwise Update starts it.
    if (v.delay <= 0) Start(id, v);
    return id;
}
}  // namespace

bool Open(bool silent) {
    Close();
    AudioState& s = State();
    s.open = true;
    // Stays set until the device is ready, so each early return below leaves a working silent
    // mode.
    s.silent = true;
    if (silent) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio system (") + SDL_GetError() + "); sounds are silent");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no output device (") + Mix_GetError() + "); sounds are silent");
        // Undone here because Close shuts the subsystem down only when not silent.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than those requested. 16-bit stereo at 44100 Hz
    // gives 4-byte frames and 176400 bytes a second.
    Mix_QuerySpec(&frequency, &format, &channels);
    s.frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    s.bytesPerSecond = frequency * s.frameBytes;
    s.streamFormat = {frequency, channels};
    s.streamsFit = format == AUDIO_S16SYS;
    Mix_AllocateChannels(kChannels);
    // Reserves the first channel, which is kMusicChannel; a request for any free channel then
    // passes over it.
    Mix_ReserveChannels(1);
    s.silent = false;
    return true;
}

void Close() {
    AudioState& s = State();
    // Playback stops before the chunks are freed, as channels read straight from their buffers.
    if (!s.silent) Mix_HaltChannel(-1);
    for (Clip& clip : s.clips)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (!s.silent) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Drops the voices after the mixer has closed, because MixStream holds a bare pointer to a
    // voice's stream.
    s = AudioState{};
}

bool IsSilent() { return State().silent; }

int LoadClip(const std::string& name) {
    AudioState& s = State();
    // A name already loaded gives its existing id. Failures are not stored, so a bad name is tried
    // and logged again on each call.
    for (std::size_t i = 0; i < s.clips.size(); ++i)
        if (s.clips[i].name == name) return static_cast<int>(i);
    std::string path = Paths::Asset("sounds/" + name + ".wav");
    if (path.empty()) {
        Log::Error("audio: clip \"" + name + "\" is not a usable name");
        return -1;
    }
    // Read even with a device, so the clip's length is the file's own.
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::Error("audio: cannot load clip \"" + name + "\" from " + path + ": " + SDL_GetError());
        return -1;
    }
    // Only the byte count and format are needed: 352800 bytes at 176400 a second make a 2 s clip.
    SDL_FreeWAV(buffer);
    int bytesPerSecond = spec.freq * spec.channels * static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (bytesPerSecond <= 0) {
        Log::Error("audio: clip \"" + name + "\" in " + path + " has no usable sample format");
        return -1;
    }
    Clip clip;
    clip.name = name;
    clip.length = static_cast<float>(length) / static_cast<float>(bytesPerSecond);
    if (!s.silent) {
        clip.chunk = Mix_LoadWAV(path.c_str());
        if (!clip.chunk) {
            Log::Error("audio: cannot decode clip \"" + name + "\" from " + path + ": " + Mix_GetError());
            return -1;
        }
    }
    s.clips.push_back(std::move(clip));
    return static_cast<int>(s.clips.size()) - 1;
}

float ClipLength(int clip) {
    const Clip* c = FindClip(clip);
    return c ? c->length : 0.0f;
}

int Play(int clip, float volume, float delay, float startTime, bool loop) {
    return NewVoice(clip, volume, delay, startTime, loop, false);
}

void Stop(int voice) {
    AudioState& s = State();
    const Voice* v = FindVoice(voice);
    if (!v) return;
    // Halt before erasing, since the channel may still be reading the voice's tail chunk or
    // stream.
    HaltIfOwned(voice, *v);
    if (s.musicVoice == voice) s.musicVoice = 0;
    s.voices.erase(voice);
}

bool IsPlaying(int voice) {
    const Voice* v = FindVoice(voice);
    return v && !v->paused && Sounding(voice, *v);
}

void Pause(int voice) {
    Voice* v = FindVoice(voice);
    if (!v || v->paused || !Sounding(voice, *v)) return;
    v->paused = true;
    // PlaybackTime reads this instead of the running clock, so the reported time stands still.
    v->pausedAtTicks = SDL_GetTicks();
    if (!State().silent && v->started && OwnsChannel(voice, *v)) Mix_Pause(v->channel);
}

void Resume(int voice) {
    Voice* v = FindVoice(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Silent and waiting voices need only the flag cleared: Update skips paused voices, so their
    // position or delay has not moved.
    if (State().silent || !v->started || !OwnsChannel(voice, *v)) return;
    // The pass's clock skips the pause, so a loop told to end still ends where its pass does.
    v->clipStartTicks += SDL_GetTicks() - v->pausedAtTicks;
    Mix_Resume(v->channel);
}

bool IsPaused(int voice) {
    const Voice* v = FindVoice(voice);
    return v && v->paused;
}

float PlaybackTime(int voice) {
    AudioState& s = State();
    const Voice* v = FindVoice(voice);
    if (!v) return -1;
    if (!v->started) return 0;
    if (s.silent || v->stream) return v->position;
    const Clip* clip = FindClip(v->clip);
    Uint32 now = v->paused ? v->pausedAtTicks : SDL_GetTicks();
    float t = static_cast<float>(now - v->clipStartTicks) / 1000.0f;
    // A loop's time wraps and a single pass stops at the end: 5 s after the start, a 2 s clip
    // reads 1 s looped and 2 s unlooped.
    if (clip && clip->length > 0) t = v->loop ? std::fmod(t, clip->length) : std::min(t, clip->length);
    return std::max(t, 0.0f);
}

void SetVolume(int voice, float volume) {
    Voice* v = FindVoice(voice);
    if (!v) return;
    // Kept in the voice as well, so a voice still waiting starts at this volume.
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    if (!State().silent && OwnsChannel(voice, *v)) Mix_Volume(v->channel, ToMixVolume(volume));
}

void SetLoop(int voice, bool loop) {
    AudioState& s = State();
    Voice* found = FindVoice(voice);
    if (!found || found->loop == loop) return;
    Voice& v = *found;
    v.loop = loop;
    // Silent voices and voices still waiting read the flag themselves.
    if (s.silent || !v.started || !OwnsChannel(voice, v)) return;
    const Clip* clip = FindClip(v.clip);
    if (!clip) return;
    if (loop) {
        // The channel was set to play once; the flag makes Update restart the whole clip, looped,
        // when this pass ends.
        v.inTail = true;
        return;
    }
    // The mixer cannot stop a loop at its end, so the channel expires when this pass would end.
    v.inTail = false;
    if (clip->length <= 0) return;
    float played = static_cast<float>(SDL_GetTicks() - v.clipStartTicks) / 1000.0f;
    // With a 2 s clip, 5 s played is 1 s into the third pass, so the channel expires after 1000
    // ms. The minimum of 1 below matters because zero would set no expiry.
    float left = clip->length - std::fmod(played, clip->length);
    Mix_ExpireChannel(v.channel, std::max(1, static_cast<int>(left * 1000)));
}

void SetPitch(int voice, float pitch) {
    if (Voice* v = FindVoice(voice)) v->pitch = pitch;
}

float GetPitch(int voice) {
    const Voice* v = FindVoice(voice);
    return v ? v->pitch : 1.0f;
}

StreamFormat GetStreamFormat() { return State().streamFormat; }

int PlayStream(float volume) {
    AudioState& s = State();
    // MixStream writes 16-bit samples straight into the device's buffer. Silent mode has no such
    // buffer and accepts any stream.
    if (!s.silent && !s.streamsFit) {
        Log::Warning("audio: the device does not mix 16-bit samples; a video's sound stays silent");
        return -1;
    }
    int id = s.nextVoice++;
    Voice& v = s.voices[id];
    v.stream = std::make_shared<Stream>();
    v.stream->limit = static_cast<std::size_t>(s.streamFormat.sampleRate) * static_cast<std::size_t>(s.streamFormat.channels) * 2;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.started = true;
    if (s.silent) return id;
    int channel = Mix_PlayChannel(-1, &SilenceChunk(), -1);
    if (channel < 0) {
        Log::Warning(std::string("audio: no free channel for a stream: ") + Mix_GetError());
        s.voices.erase(id);
        return -1;
    }
    v.channel = channel;
    s.channelOwner[static_cast<std::size_t>(channel)] = id;
    // The effect gets a bare pointer; the voice's shared_ptr keeps the stream alive until the
    // channel has been halted.
    Mix_RegisterEffect(channel, MixStream, nullptr, v.stream.get());
    Mix_Volume(channel, ToMixVolume(v.volume));
    return id;
}

void QueueStream(int voice, const std::int16_t* samples, int frames) {
    Voice* v = FindVoice(voice);
    if (!v || !v->stream || !samples || frames <= 0) return;
    std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(State().streamFormat.channels);
    std::lock_guard<std::mutex> lock(v->stream->mutex);
    auto& queue = v->stream->samples;
    queue.insert(queue.end(), samples, samples + count);
    // With a limit of 176400, adding 2048 samples to 176000 makes 178048, and the oldest 1648 go.
    if (queue.size() > v->stream->limit)
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queue.size() - v->stream->limit));
}

long StreamQueuedFrames(int voice) {
    Voice* v = FindVoice(voice);
    if (!v || !v->stream) return -1;
    std::lock_guard<std::mutex> lock(v->stream->mutex);
    return static_cast<long>(v->stream->samples.size() / static_cast<std::size_t>(std::max(State().streamFormat.channels, 1)));
}

void PlayMusic(int clip, float volume, bool loop) {
    // The old track ends first, even when the new clip turns out to be unknown.
    StopMusic();
    int id = NewVoice(clip, volume, 0, 0, loop, true);
    if (id > 0) State().musicVoice = id;
}

void StopMusic() {
    if (State().musicVoice > 0) Stop(State().musicVoice);
}

bool IsMusicPlaying() { return State().musicVoice > 0 && IsPlaying(State().musicVoice); }

void Update(float realDeltaTime) {
    AudioState& s = State();
    float dt = std::max(realDeltaTime, 0.0f);
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        int id = it->first;
        Voice& v = it->second;
        // Skipped entirely, so neither the delay nor the silent clock moves.
        if (v.paused) {
            ++it;
            continue;
        }
        if (v.stream) {
            float consumed = dt * static_cast<float>(s.streamFormat.sampleRate);
            v.position += dt;
            if (s.silent) {
                std::lock_guard<std::mutex> lock(v.stream->mutex);
                // Cuts to whole frames before multiplying, which keeps the channels in step: 0.016
                // s at 44100 Hz is 705 frames, or 1410 stereo samples.
                std::size_t drop = std::min(v.stream->samples.size(),
                                            static_cast<std::size_t>(consumed) * static_cast<std::size_t>(s.streamFormat.channels));
                v.stream->samples.erase(v.stream->samples.begin(), v.stream->samples.begin() + static_cast<std::ptrdiff_t>(drop));
            }
        } else if (!v.started) {
            v.delay -= dt;
            if (v.delay <= 0) {
                // The overshoot counts as playing time in silent mode: a delay of 0.010 s and a
                // step of 0.016 s start the voice 0.006 s in.
                float late = -v.delay;
                Start(id, v);
                if (s.silent && !v.finished) AdvanceSilent(v, late);
            }
        } else if (s.silent) {
            AdvanceSilent(v, dt);
        } else if (v.inTail && OwnsChannel(id, v) && !Mix_Playing(v.channel)) {
            // The first pass is over. The whole clip now loops on the same channel, so ownership
            // stays as it is and the pass clock restarts.
            v.inTail = false;
            if (const Clip* clip = FindClip(v.clip)) Mix_PlayChannel(v.channel, clip->chunk, -1);
            v.clipStartTicks = SDL_GetTicks();
        }
        // Tested after the step above, so a voice that ended in this frame is erased in it; its id
        // is unknown from then on.
        if (!Sounding(id, v)) {
            if (s.musicVoice == id) s.musicVoice = 0;
            it = s.voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::audio
