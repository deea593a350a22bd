#pragma once
// The sound switches as far as extra audio sources need them: sources registered here are muted
// while the stored sound switch is off, and, when asked, while time is frozen.

#include <cstddef>

namespace engine {
class AudioSource;
}

class SoundSetting {
public:
    // Registers 'source' and applies the switch to it at once.
    static void AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze);
    // Applies the stored switch (and the freeze, where asked) to every registered source.
    static void ApplySoundSwitch();
    // Live registered sources.
    static std::size_t RegisteredCount();
};
