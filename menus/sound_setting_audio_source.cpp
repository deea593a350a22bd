/*
 * Turns the object's audio sources into registrations with SoundSetting: Start hands over the
 * stored items, Update hands over sources on new direct children, and Register picks the list from
 * the two flags.
 */
#include "menus/sound_setting_audio_source.h"

#include <algorithm>

#include "menus/sound_setting.h"

ENGINE_REGISTER_COMPONENT(SoundSetting_AudioSource, "SoundSetting_AudioSource", engine::Component,
                          ENGINE_METHOD(SoundSetting_AudioSource, Reset))

void SoundSetting_AudioSource::Reset() {
    items.clear();
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
        items.emplace_back(source);
}

void SoundSetting_AudioSource::Start() {
    std::vector<engine::AudioSource*> sources;
    for (const auto& item : items)
        if (item) sources.push_back(item.Get());
    Register(sources);
}

void SoundSetting_AudioSource::Update() {
    if (!autoDetectSelfChild) return;
    // A child that went is forgotten first, so one that came in the same frame still counts.
    std::erase_if(childTransforms, [](const auto& h) { return !h; });
    const auto& children = transform()->Children();
    // With 3 children known, one destroyed and one added, the purge leaves 2 against a count of 3,
    // so the scan below runs.
    if (static_cast<int>(childTransforms.size()) == transform()->childCount()) return;
    for (engine::Transform* child : children) {
        bool known = std::any_of(childTransforms.begin(), childTransforms.end(),
                                 [child](const auto& h) { return h.Get() == child; });
        if (known) continue;
        // Remembered even without an audio source; otherwise the counts would stay unequal and the
        // scan would repeat every frame.
        childTransforms.emplace_back(child);
        if (auto* source = child->GetComponent<engine::AudioSource>()) Register({source});
    }
}

void SoundSetting_AudioSource::Register(const std::vector<engine::AudioSource*>& sources) const {
    // Music ignores muteInTimeFreeze; that flag only chooses between the two sound lists.
    if (isMusicList)
        SoundSetting::AdditionMusicAudio(sources);
    else
        SoundSetting::AdditionSoundAudio(sources, muteInTimeFreeze);
}

void SoundSetting_AudioSource::VisitFields(engine::FieldVisitor& v) {
    v.Field("isMusicList", isMusicList);
    v.Field("muteInTimeFreeze", muteInTimeFreeze);
    v.Field("items", items);
    v.Field("autoDetectSelfChild", autoDetectSelfChild);
    v.Field("childTransforms", childTransforms);
}
