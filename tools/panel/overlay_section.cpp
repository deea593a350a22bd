/*
 * Draws a section of the developer panel that switches overlays on and off, requests screenshots
 * and wipes the preferences. Register hands Draw to the panel, which calls it to draw the section.
 * What must last from one call to the next sits in a single static struct: handles to the overlay
 * objects and the folder text. The overlays themselves are ordinary scene objects, made when a box
 * is ticked and destroyed when it is cleared.
 */
#include "tools/panel/overlay_section.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/core.h"
#include "engine/editor/dev_panel.h"
#include "engine/scene/dont_save.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tools/overlays/frame_counters.h"
#include "tools/overlays/level_index_text.h"
#include "tools/overlays/player_pref_manager.h"
#include "tools/overlays/screenshot.h"
#include "tools/panel/dev_capture.h"

using namespace engine;

namespace {
struct Overlays {
    Handle<GameObject> counters, level;
    std::string folder;
    bool folderRead = false;
};
Overlays& O() {
    static Overlays o;
    return o;
}

// Made for the running program only: never saved, and kept across scene loads.
GameObject* Overlay(const char* name) {
    GameObject* go = GameObject::Create(name);
    DontSave::Mark(go);
    DontDestroyOnLoad(go);
    return go;
}

// Acts only when the wanted state differs from the slot: a second "on" makes no second object and
// a second "off" destroys nothing. The slot is cleared after the destruction so that the next "on"
// builds afresh.
void Toggle(Handle<GameObject>& slot, bool on, GameObject* (*make)()) {
    if (on && !slot) slot = Handle<GameObject>(make());
    if (!on && slot) {
        DestroyImmediate(slot.Get());
        slot = nullptr;
    }
}

GameObject* MakeCounters() {
    GameObject* go = Overlay("DevCounters");
    // ShowFps puts its text on a separate object, which its own OnDisable destroys.
    go->AddComponent<ShowFps>();
    go->AddComponent<ShowFPS2>();
    return go;
}

GameObject* MakeLevelLabel() {
    GameObject* go = Overlay("DevLevelIndex");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>();
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(go->transform(), false);
    auto* rect = label->AddComponent<RectTransform>();
    // Anchors and pivot all at (0, 0) measure the label from that corner of the canvas, so it
    // spans 12 to 272 across and 12 to 44 in height.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({12, 12});
    rect->SetSizeDelta({260, 32});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(22);
    // The component sits on the canvas object while the text it fills is on the child, so the link
    // has to be made by hand.
    go->AddComponent<LevelIndexText>()->infoText = Handle<Text>(text);
    return go;
}

void Draw() {
    Overlays& o = O();
    // The ticks are taken from the handles on each draw, so there is no separate flag to keep in
    // step with the objects.
    bool counters = static_cast<bool>(o.counters), level = static_cast<bool>(o.level);
    if (ImGui::Checkbox("Frame counters", &counters)) Toggle(o.counters, counters, MakeCounters);
    if (ImGui::Checkbox("Level number", &level)) Toggle(o.level, level, MakeLevelLabel);
    // The preference is read once. Reading it on every draw would overwrite what is being typed
    // into the field.
    if (!o.folderRead) {
        o.folder = Screenshot::GetPreFileLocation();
        o.folderRead = true;
    }
    ImGui::InputText("folder", &o.folder);
    if (ImGui::Button("Keep folder")) Screenshot::SaveFileLocationHistroy(o.folder);
    ImGui::SameLine();
    // Uses the folder as typed, whether or not it was kept.
    if (ImGui::Button("Screenshot")) DevCapture::Request(o.folder);
    if (ImGui::Button("Wipe preferences...")) ImGui::OpenPopup("Wipe preferences?");
    // The title doubles as the popup's id and must match the one given to OpenPopup. EndPopup
    // belongs inside this branch, as it may be called only when the popup was begun.
    if (ImGui::BeginPopupModal("Wipe preferences?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("Every stored value goes: progress, coins, settings.");
        if (ImGui::Button("Wipe")) {
            PlayerPrefManager::ClearAllPlayerPref();
            Log::Info("Preferences wiped");
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button("Keep them")) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
}
}  // namespace

void OverlaySection::Register() {
    static bool registered = false;
    // A repeated call would otherwise add the section to the panel again.
    if (registered) return;
    registered = true;
    DevPanel::AddSection("Overlays", Draw);
}
