/*
 * Draws the developer windows with ImGui from a Draw hook of the engine loop. All state sits in
 * one PanelState that the public functions change and Draw reads each frame. With a document set,
 * the hierarchy, path lookup and save buttons work on that document; without one, the tree shows
 * the running scenes. A click in the tree sets the selection, which the inspector window then
 * edits in place on the live object.
 */
#include "engine/editor/dev_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/core.h"
#include "engine/editor/edit_mode.h"
#include "engine/editor/imgui_inspector.h"
#include "engine/editor/scene_document.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {
struct PanelState {
    bool enabled = false;
    bool visible = false;
    // Draw skips the frame whose number equals this.
    long hiddenFrame = -1;
    // Borrowed, not owned: whoever set it must set null before the document goes away.
    SceneDocument* document = nullptr;
    // A handle, so that an object destroyed while selected reads as null instead of leaving a
    // dangling pointer.
    Handle<GameObject> selected;
    std::vector<std::pair<std::string, DevPanel::Section>> sections;
    std::deque<std::string> log;
    std::string saveAsPath;
    std::string addType;
    // Zero means no sink is registered.
    int logSink = 0;
    bool gizmos = true;
};
// Built on first use, so it is ready even for calls made during static initialisation, where the
// order between source files isn't fixed.
PanelState& P() {
    static PanelState s;
    return s;
}

// Drawn after everything else of the frame has been seen by the GUI record, before the GUI pass.
const int kDrawHook = EngineLoop::AddHook(EngineLoop::HookPoint::Draw, [](const auto&) { DevPanel::Draw(); });

// An open document hides the running scenes. Otherwise the loaded scenes come in order, followed
// by the objects that outlive scene changes.
std::vector<GameObject*> Roots() {
    PanelState& s = P();
    if (s.document) return s.document->Roots();
    std::vector<GameObject*> roots;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        for (GameObject* r : World::Instance().RootObjects(SceneManager::GetSceneAt(i).handle)) roots.push_back(r);
    for (GameObject* r : World::Instance().RootObjects(World::kDontDestroyOnLoadScene)) roots.push_back(r);
    return roots;
}

GameObject* FindByPath(const std::string& path) {
    PanelState& s = P();
    if (s.document) return s.document->Find(path);
    // The first match among the running scenes' roots, then down by names.
    std::string rest = path;
    std::vector<GameObject*> level = Roots();
    GameObject* found = nullptr;
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string part = rest.substr(0, slash);
        found = nullptr;
        for (GameObject* g : level)
            if (g->name() == part) {
                found = g;
                break;
            }
        if (!found || slash == std::string::npos) return found;
        rest = rest.substr(slash + 1);
        level.clear();
        for (std::size_t i = 0; i < found->ChildCount(); ++i) level.push_back(found->ChildAt(i));
    }
    // Reached with null for an empty path, or with the last object found when the path ends in a
    // slash: "A/" gives A.
    return found;
}

void Tree(GameObject* go) {
    PanelState& s = P();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (go->ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (s.selected.Get() == go) flags |= ImGuiTreeNodeFlags_Selected;
    // ImGui hides what follows "##" but uses it for the widget's identity, so the instance id
    // keeps siblings of the same name apart.
    std::string label = go->name() + (go->activeSelf() ? "" : " (off)") + "##" + std::to_string(go->GetInstanceID());
    bool open = ImGui::TreeNodeEx(label.c_str(), flags);
    if (ImGui::IsItemClicked()) s.selected = Handle<GameObject>(go);
    // TreePop may be called only for a node that reported itself open.
    if (!open) return;
    for (std::size_t i = 0; i < go->ChildCount(); ++i) Tree(go->ChildAt(i));
    ImGui::TreePop();
}

// Commands of a type and of the types it derives from, own ones first, each name once.
std::vector<std::string> Commands(const ComponentType& type) {
    std::vector<std::string> names;
    for (const ComponentType* t = &type; t; t = t->base)
        for (const auto& [name, call] : t->methods)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The final order is alphabetical, whichever type in the chain declared the command.
    std::sort(names.begin(), names.end());
    return names;
}

void Inspector(GameObject* go) {
    PanelState& s = P();
    std::string name = go->name();
    // The text is read from the object every frame and applied only on Enter, so a half-typed name
    // doesn't reach the object.
    if (ImGui::InputText("name", &name, ImGuiInputTextFlags_EnterReturnsTrue)) go->SetName(name);
    bool active = go->activeSelf();
    if (ImGui::Checkbox("active", &active)) go->SetActive(active);
    ImGui::TextDisabled("%s", SceneDocument::PathOf(go).c_str());
    // Removal waits until the loop is over, because destroying a component inside it could change
    // the list being walked.
    Component* remove = nullptr;
    for (const auto& owned : go->Components()) {
        Component* c = owned.get();
        if (c->IsDestroyRequested()) continue;
        // Every component repeats labels such as "enabled" and "Remove"; its address as an id
        // scope keeps their widgets apart. The skip above comes before this push, so pushes and
        // pops stay paired.
        ImGui::PushID(c);
        std::string header = c->GetType().name;
        if (ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            // The transform gets no switch and no Remove button.
            if (c != go->transform()) {
                bool enabled = c->enabled();
                if (ImGui::Checkbox("enabled", &enabled)) c->SetEnabled(enabled);
                ImGui::SameLine();
                if (ImGui::SmallButton("Remove")) remove = c;
            }
            // The inspector gets FindByPath so that it can turn a typed path into an object.
            ImGuiInspector inspector(FindByPath);
            Guarded("inspecting", c, [&] { c->VisitFields(inspector); });
            for (const auto& command : Commands(c->GetType())) {
                if (ImGui::Button(command.c_str())) {
                    // Logged before the call, so the command's name stands above anything it logs
                    // itself.
                    s.log.push_back(c->GetType().shortName + "." + command);
                    if (auto* fn = c->GetType().FindMethod(command)) Guarded(command.c_str(), c, [&] { (*fn)(*c); });
                }
                ImGui::SameLine();
            }
            ImGui::NewLine();
        }
        ImGui::PopID();
    }
    if (remove) DestroyImmediate(remove);
    ImGui::Separator();
    ImGui::InputText("component", &s.addType);
    ImGui::SameLine();
    if (ImGui::Button("Add")) {
        const ComponentType* type = ComponentRegistry::Find(s.addType);
        // Catches a mistyped name as well as a type that can't be created on its own.
        if (!type || !type->create) {
            s.log.push_back("no component type '" + s.addType + "' to add");
        } else if (Component* c = go->AddComponent(*type)) {
            Guarded("Reset", c, [c] { c->Reset(); });
            s.log.push_back("added " + type->name + " to " + go->name());
        }
    }
}

// Tools that draw gizmos, then every debug shape of the frame, over the scene.
void DrawGizmos() {
    // Runs before the shapes are read below, so what the gizmo methods add now is drawn in this
    // same frame. Inactive objects are left out.
    World::Instance().ForEachObject([](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (const auto& c : go->Components())
            if (auto* fn = c->GetType().FindMethod("OnDrawGizmos")) Guarded("OnDrawGizmos", c.get(), [&] { (*fn)(*c); });
    });
    Camera* camera = Camera::main();
    // Without a main camera nothing can be projected, though the gizmo methods have already run.
    if (!camera) return;
    // The background list lies under the ImGui windows, so shapes don't cover the panel.
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    float height = ImGui::GetIO().DisplaySize.y;
    // Flips y, because the camera counts it from the bottom and ImGui from the top: at height 720,
    // y 100 becomes 620. False means the point isn't in front of the camera.
    auto screen = [&](Vector3 p, ImVec2* out) {
        Vector3 s = camera->WorldToScreenPoint(p);
        *out = ImVec2(s.x, height - s.y);
        return s.z > 0;
    };
    for (const DebugShape& shape : DebugDraw::Shapes()) {
        ImU32 color = ImGui::ColorConvertFloat4ToU32(ImVec4(shape.color.r, shape.color.g, shape.color.b, shape.color.a));
        ImVec2 a, b;
        if (shape.kind == DebugShape::Kind::Line) {
            // A line with one end behind the camera is dropped whole, not clipped.
            if (screen(shape.a, &a) && screen(shape.b, &b)) list->AddLine(a, b, color, 1.5f);
            continue;
        }
        // A sphere's size on screen: its centre against a point on its rim across the view.
        if (!screen(shape.a, &a) || !screen(shape.a + camera->transform()->right() * shape.radius, &b)) continue;
        // Centre (100,100) and rim (103,104) give radius 5. The floor of one pixel keeps far
        // spheres visible.
        float r = std::max(1.0f, std::hypot(b.x - a.x, b.y - a.y));
        if (shape.kind == DebugShape::Kind::Sphere)
            list->AddCircleFilled(a, r, color);
        else
            list->AddCircle(a, r, color, 0, 1.5f);
    }
}

// Needs a document to be set; Draw checks that before calling.
void Document() {
    PanelState& s = P();
    SceneDocument* doc = s.document;
    ImGui::Text("%s%s", doc->path().c_str(), doc->readOnly() ? " (read-only)" : "");
    for (const auto& p : doc->problems()) ImGui::TextColored(ImVec4(1, 0.5f, 0.3f, 1), "%s", p.c_str());
    // A read-only document shows its problems but gets no save buttons.
    if (doc->readOnly()) return;
    auto save = [&](const std::string& path) {
        std::string error;
        std::vector<std::string> cleared;
        if (doc->Save(path, &error, &cleared)) {
            s.log.push_back("saved " + path);
            for (const auto& line : cleared) s.log.push_back(line);
        } else {
            s.log.push_back(error);
        }
    };
    if (ImGui::Button("Save")) save(doc->path());
    ImGui::SameLine();
    // Seeds the field, and also refills it with the document's path on the next frame after it is
    // cleared.
    if (s.saveAsPath.empty()) s.saveAsPath = doc->path();
    ImGui::InputText("##saveas", &s.saveAsPath);
    ImGui::SameLine();
    if (ImGui::Button("Save as")) save(s.saveAsPath);
}
}  // namespace

void DevPanel::AddSection(const std::string& title, Section draw) { P().sections.emplace_back(title, std::move(draw)); }
// Safe to repeat: the sink is added only when none is registered. Disabling also hides the panel,
// so enabling it again starts hidden.
void DevPanel::Enable(bool enabled) {
    PanelState& s = P();
    s.enabled = enabled;
    if (!enabled) s.visible = false;
    // The tool log: what the engine and the tools say while the panel is there.
    if (enabled && !s.logSink) s.logSink = Log::AddSink([](const LogLine& l) { DevPanel::AddLog(l.text); });
    if (!enabled && s.logSink) {
        Log::RemoveSink(s.logSink);
        s.logSink = 0;
    }
}
bool DevPanel::enabled() { return P().enabled; }
bool DevPanel::visible() { return P().visible; }
void DevPanel::SetVisible(bool visible) { P().visible = visible; }
void DevPanel::HideForFrame(long frame) { P().hiddenFrame = frame; }
void DevPanel::SetDocument(SceneDocument* document) { P().document = document; }
void DevPanel::Select(GameObject* go) { P().selected = Handle<GameObject>(go); }
GameObject* DevPanel::selected() { return P().selected.Get(); }

// Runs as the log sink, so it must not log anything itself, or it would feed its own input. Lines
// pushed straight into the deque by the buttons skip the limit here, which is why Draw trims as
// well.
void DevPanel::AddLog(const std::string& line) {
    PanelState& s = P();
    s.log.push_back(line);
    while (s.log.size() > 200) s.log.pop_front();
}

void DevPanel::Draw() {
    PanelState& s = P();
    if (!s.enabled) return;
    // Read before the visibility test, or a hidden panel could not be brought back with the key.
    if (Input::GetKeyDown(KeyCode::F1)) s.visible = !s.visible;
    if (!s.visible || s.hiddenFrame == Time::frameCount() || !ImGui::GetCurrentContext()) return;
    while (s.log.size() > 200) s.log.pop_front();

    // Applies only while ImGui has no stored place for the window, so a window the user has moved
    // stays there.
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 520), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(s.document ? "Edit" : "Developer")) {
        if (s.document) Document();
        if (ImGui::CollapsingHeader("Hierarchy", ImGuiTreeNodeFlags_DefaultOpen))
            for (GameObject* r : Roots()) Tree(r);
        for (auto& [title, draw] : s.sections)
            if (ImGui::CollapsingHeader(title.c_str())) Guarded(title.c_str(), nullptr, draw);
        ImGui::Checkbox("Gizmos", &s.gizmos);
        if (ImGui::CollapsingHeader("Tool log", ImGuiTreeNodeFlags_DefaultOpen))
            for (const auto& line : s.log) ImGui::TextWrapped("%s", line.c_str());
    }
    // ImGui wants End after every Begin, even when Begin returned false for a collapsed window.
    ImGui::End();
    // Outside the window's block, so gizmos are still drawn while the panel is collapsed.
    if (s.gizmos) DrawGizmos();

    // Fetched after the tree, so a click shows its object in the same frame, and an object
    // destroyed meanwhile gives no inspector.
    if (GameObject* go = s.selected.Get()) {
        // 368 is the width of 360 plus a margin of 8: on a display 1280 wide the window starts at
        // 912.
        ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - 368, 8), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(360, 600), ImGuiCond_FirstUseEver);
        if (ImGui::Begin("Inspector")) Inspector(go);
        ImGui::End();
    }
}

}  // namespace engine
