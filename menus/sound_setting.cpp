#include "menus/sound_setting.h"

#include <vector>

#include "app/main_store.h"
#include "app/time_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/engine_loop.h"

namespace {
struct Registered {
    engine::Handle<engine::AudioSource> source;
    bool muteInTimeFreeze = false;
};

std::vector<Registered>& Sources() {
    static std::vector<Registered>* sources = [] {
        auto* list = new std::vector<Registered>();
        engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown,
                                    [list](const engine::EngineLoop::HookContext&) { list->clear(); });
        return list;
    }();
    return *sources;
}

void Apply(const Registered& entry, bool soundOn) {
    if (!entry.source) return;
    bool mute = !soundOn || (entry.muteInTimeFreeze && TimeManager::IsTimeFreeze());
    entry.source->SetMute(mute);
}
}  // namespace

void SoundSetting::AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze) {
    if (!source) {
        engine::Log::Error("SoundSetting.AdditionSoundAudio: the audio source is null; nothing registered");
        return;
    }
    auto& sources = Sources();
    std::erase_if(sources, [](const Registered& r) { return !r.source; });
    for (auto& r : sources) {
        if (r.source.Get() == source) {
            r.muteInTimeFreeze = muteInTimeFreeze;
            Apply(r, Main::Sington()->isSoundOn());
            return;
        }
    }
    sources.push_back({engine::Handle<engine::AudioSource>(source), muteInTimeFreeze});
    Apply(sources.back(), Main::Sington()->isSoundOn());
}

void SoundSetting::ApplySoundSwitch() {
    auto& sources = Sources();
    std::erase_if(sources, [](const Registered& r) { return !r.source; });
    if (sources.empty()) return;
    bool soundOn = Main::Sington()->isSoundOn();
    for (const auto& r : sources) Apply(r, soundOn);
}

std::size_t SoundSetting::RegisteredCount() {
    auto& sources = Sources();
    std::erase_if(sources, [](const Registered& r) { return !r.source; });
    return sources.size();
}
