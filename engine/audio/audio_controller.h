#pragma once
// The audio toolkit's controller, placed in a scene: the list of named sounds, and the static calls
// that play them in two dimensions, at a position, or as the one music track. Sounds are found by
// name; an unknown name or a missing controller is logged and gives null.

#include <string>
#include <vector>

#include "engine/audio/audio_object.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class Transform;

struct AudioEntry {
    std::string name;
    std::string clip;  // file name under assets/sounds, without extension
    float volume = 1;

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("clip", clip);
        v.Field("volume", volume);
    }
};

class AudioController : public Component {
    ENGINE_COMPONENT(AudioController)
public:
    std::vector<AudioEntry> sounds;

    static bool DoesInstanceExist() { return static_cast<bool>(instance_); }
    static AudioController* Instance() { return instance_.Get(); }

    // Heard the same everywhere; 'delay' seconds before it starts, 'startTime' seconds into the clip.
    static AudioObject* Play(const std::string& name, float volume = 1, float delay = 0, float startTime = 0);
    // At a world position, under 'parent' (a root object when null), fully positioned.
    static AudioObject* Play(const std::string& name, Vector3 worldPosition, Transform* parent, float volume = 1,
                             float delay = 0, float startTime = 0);
    // Replaces the music that plays; music loops.
    static AudioObject* PlayMusic(const std::string& name, float volume = 1);
    // False when no music was playing.
    static bool StopMusic();
    static bool IsPlaying(const std::string& name);

    const AudioEntry* FindEntry(const std::string& name) const;

    void Awake() override;
    void VisitFields(FieldVisitor& v) override { v.Records("sounds", sounds); }

private:
    struct Placement {
        Transform* parent;
        bool positioned;
        Vector3 worldPosition;
    };
    static AudioController* RequireInstance(const std::string& soundName);
    AudioObject* Spawn(const std::string& soundName, float volume, float delay, float startTime, bool loop,
                       const Placement& placement);

    static inline Handle<AudioController> instance_;
    Handle<AudioObject> music_;
};

}  // namespace engine
