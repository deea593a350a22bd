/*
 * Draws each visited field as an ImGui widget bound to the field itself, so an edit lands in the
 * component during the visit. Every Field call runs between Begin, which makes the widget's id and
 * applies read-only, and End, which undoes the latter. Lists and records push their name, open
 * state and read-only state on three parallel stacks, so each BeginList or BeginRecord needs its
 * EndList. While a closed one is being visited, skipping_ is above zero and nothing inside it is
 * drawn.
 */
#include "engine/editor/imgui_inspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/core.h"
#include "engine/editor/scene_document.h"
#include "engine/render/texture.h"

namespace engine {

// ImGui shows only the text before "##" but hashes the whole label, so the path keeps equal names
// in different lists apart. An unnamed element 2 of a list "points" gets "[2]##points/2/" and
// shows as "[2]".
std::string ImGuiInspector::Begin(const char* name) {
    std::string label = *name ? name : "[" + (path_.empty() ? std::string() : path_.back()) + "]";
    std::string id = label + "##";
    for (const auto& p : path_) id += p + "/";
    id += name;
    // A read-only mark covers just the next field, list or record, so it is used up here. A list
    // or record passes its own mark on to everything inside it through the top of listReadOnly_.
    bool readOnly = readOnlyNext_ || (!listReadOnly_.empty() && listReadOnly_.back());
    readOnlyNext_ = false;
    disabled_ = readOnly;
    if (disabled_) ImGui::BeginDisabled();
    return id;
}

// disabled_ remembers whether Begin opened a disabled block, as ImGui needs each BeginDisabled
// closed exactly once. It is a single flag, so Begin and End pairs must not nest.
void ImGuiInspector::End() {
    if (disabled_) ImGui::EndDisabled();
    disabled_ = false;
}

// The pending read-only mark is dropped even when the field is not drawn; otherwise it would stick
// to the next visible one.
#define SKIP_WHEN_CLOSED   \
    if (skipping_ > 0) {   \
        readOnlyNext_ = false; \
        return;            \
    }

void ImGuiInspector::Field(const char* name, bool& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::Checkbox(id.c_str(), &value));
    End();
}

void ImGuiInspector::Field(const char* name, int& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::InputInt(id.c_str(), &value));
    End();
}

void ImGuiInspector::Field(const char* name, float& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::DragFloat(id.c_str(), &value, 0.05f));
    End();
}

void ImGuiInspector::Field(const char* name, double& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::InputDouble(id.c_str(), &value));
    End();
}

void ImGuiInspector::Field(const char* name, std::string& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    // Asset fields are names: the edit takes effect once typing is done.
    std::string typed = value;
    if (ImGui::InputText(id.c_str(), &typed, ImGuiInputTextFlags_EnterReturnsTrue)) {
        value = typed;
        Note(true);
    }
    End();
}

void ImGuiInspector::Field(const char* name, Vector2& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    // ImGui writes two consecutive floats from this address, so y must directly follow x. The
    // Vector3 and Color fields rely on the same layout.
    Note(ImGui::DragFloat2(id.c_str(), &value.x, 0.05f));
    End();
}

void ImGuiInspector::Field(const char* name, Vector3& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::DragFloat3(id.c_str(), &value.x, 0.05f));
    End();
}

void ImGuiInspector::Field(const char* name, Quaternion& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    // The rotation is edited as Euler angles but written back only after a drag, so merely showing
    // it never changes the stored quaternion.
    Vector3 euler = value.EulerAngles();
    if (ImGui::DragFloat3(id.c_str(), &euler.x, 0.5f)) {
        value = Quaternion::Euler(euler);
        Note(true);
    }
    End();
}

void ImGuiInspector::Field(const char* name, Color& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    Note(ImGui::ColorEdit4(id.c_str(), &value.r));
    End();
}

void ImGuiInspector::Field(const char* name, std::shared_ptr<Texture>& value) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    std::string typed = value ? value->name : std::string();
    if (ImGui::InputText(id.c_str(), &typed, ImGuiInputTextFlags_EnterReturnsTrue)) {
        // Entering an empty text clears the texture; any other text is loaded by name.
        value = typed.empty() ? nullptr : Textures::Load(typed);
        Note(true);
    }
    End();
}

void ImGuiInspector::Reference(const char* name, HandleBase& value, const ComponentType* componentType) {
    SKIP_WHEN_CLOSED
    std::string id = Begin(name);
    // A reference is shown as the path of its object. For a component that is the path of the
    // object carrying it, so the text alone does not say which component is meant.
    Object* target = value.GetObject();
    GameObject* owner = dynamic_cast<GameObject*>(target);
    if (auto* c = dynamic_cast<Component*>(target)) owner = c->gameObject();
    std::string typed = owner ? SceneDocument::PathOf(owner) : std::string();
    if (ImGui::InputText(id.c_str(), &typed, ImGuiInputTextFlags_EnterReturnsTrue)) {
        GameObject* found = typed.empty() || !resolve_ ? nullptr : resolve_(typed);
        Object* picked = found;
        if (found && componentType) picked = componentType == &Transform::StaticType()
                                                 ? static_cast<Object*>(found->transform())
                                                 : static_cast<Object*>(found->GetComponent(*componentType));
        // An empty text clears the reference. A path that finds no object, or an object without
        // the wanted component, leaves the old value in place and logs a warning.
        if (picked || typed.empty()) {
            value = HandleBase(picked);
            Note(true);
        } else {
            Log::Warning("Inspector: '" + typed + "' names no object with " +
                         (componentType ? componentType->name : std::string("that path")));
        }
    }
    End();
}

std::size_t ImGuiInspector::BeginList(const char* name, std::size_t current) {
    bool readOnly = readOnlyNext_ || (!listReadOnly_.empty() && listReadOnly_.back());
    readOnlyNext_ = false;
    path_.emplace_back(name);
    listReadOnly_.push_back(readOnly);
    // Inside a closed parent the depth still grows, so that the matching EndList can take it back.
    // A record in a closed list moves skipping_ from 1 to 2, then to 1 and 0.
    if (skipping_ > 0) {
        ++skipping_;
        open_.push_back(false);
        return current;
    }
    std::string id = std::string(*name ? name : "list") + " (" + std::to_string(current) + ")##";
    for (const auto& p : path_) id += p + "/";
    bool open = ImGui::TreeNode(id.c_str());
    open_.push_back(open);
    if (!open) {
        ++skipping_;
        return current;
    }
    // The buttons only change the returned count; resizing the list is left to the caller.
    std::size_t count = current;
    if (!readOnly) {
        ImGui::SameLine();
        if (ImGui::SmallButton(("+##" + id).c_str())) {
            ++count;
            Note(true);
        }
        ImGui::SameLine();
        if (count > 0 && ImGui::SmallButton(("-##" + id).c_str())) {
            --count;
            Note(true);
        }
    }
    return count;
}

void ImGuiInspector::BeginElement(std::size_t index) { path_.push_back(std::to_string(index)); }
void ImGuiInspector::EndElement() { path_.pop_back(); }

void ImGuiInspector::EndList() {
    bool open = open_.back();
    open_.pop_back();
    path_.pop_back();
    listReadOnly_.pop_back();
    // Above zero, this level is itself one that raised the counter, either closed or inside a
    // closed one. It has no open tree node, so TreePop must not run.
    if (skipping_ > 0) {
        --skipping_;
        return;
    }
    if (open) ImGui::TreePop();
}

bool ImGuiInspector::BeginRecord(const char* name) {
    bool readOnly = readOnlyNext_ || (!listReadOnly_.empty() && listReadOnly_.back());
    readOnlyNext_ = false;
    path_.emplace_back(name);
    listReadOnly_.push_back(readOnly);
    if (skipping_ > 0) {
        ++skipping_;
        open_.push_back(false);
        // True even when closed: the caller still visits the fields, and each returns early.
        return true;
    }
    std::string id = std::string(*name ? name : "record") + "##";
    for (const auto& p : path_) id += p + "/";
    bool open = ImGui::TreeNode(id.c_str());
    open_.push_back(open);
    if (!open) ++skipping_;
    return true;
}

// Records use the same stacks and counter as lists, so they close the same way.
void ImGuiInspector::EndRecord() { EndList(); }

}  // namespace engine
