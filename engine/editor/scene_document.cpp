/*
 * Turns a scene or template file into live objects in a scene of its own, and turns those objects
 * back into a file. Open parses the JSON, builds the objects and remembers their ids, the other
 * top-level keys and any problems. ToJson gives ids to objects made since, serializes the roots
 * and clears references that cannot be written. Save refuses a document with problems, puts the
 * keys in reading order and hands the text to the atomic writer. The error pointer must not be
 * null in Open, Save or ReadJsonFileWithPlace.
 */
#include "engine/editor/scene_document.h"

#include <fstream>
#include <sstream>

#include "engine/core/core.h"
#include "engine/editor/atomic_write.h"
#include "engine/editor/edit_mode.h"
#include "engine/scene/dont_save.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/scene_manager.h"

namespace engine {

using nlohmann::json;

std::optional<json> ReadJsonFileWithPlace(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        *error = path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
    } catch (const json::exception& e) {
        *error = path + ": " + e.what();
    }
    return std::nullopt;
}

std::unique_ptr<SceneDocument> SceneDocument::Open(const std::string& path, std::string* error) {
    // Checked before anything is built, because outside edit mode EditMode::Runs lets every
    // component type run.
    if (!EditMode::IsOn()) {
        *error = path + ": files are opened for editing only in edit mode";
        return nullptr;
    }
    auto data = ReadJsonFileWithPlace(path, error);
    if (!data) return nullptr;
    json objects;
    std::unique_ptr<SceneDocument> doc(new SceneDocument());
    doc->path_ = path;
    if (data->is_object() && data->contains("objects")) {
        objects = (*data)["objects"];
        // The header keeps every top-level key except the objects, so that ToJson can put them
        // back around the new list.
        doc->header_ = *data;
        doc->header_.erase("objects");
    } else if (data->is_object()) {
        objects = json::array({*data});  // a template written as the one object itself
        doc->isTemplate_ = true;
    } else {
        *error = path + ": neither a scene (an object with an \"objects\" list) nor a template";
        return nullptr;
    }
    if (!objects.is_array()) {
        *error = path + ": \"objects\" must be a list of objects";
        return nullptr;
    }
    // A file with an "objects" list also counts as a template when its path has a resources folder
    // in it.
    doc->isTemplate_ = doc->isTemplate_ || path.find("/resources/") != std::string::npos;
    Scene scene = SceneManager::CreateScene(path);
    doc->sceneHandle_ = scene.handle;
    // The new scene is active only while its objects are built; then the earlier one is active
    // again. A previous handle of 0 means there was none, and the new scene stays active.
    int previous = World::Instance().activeScene();
    World::Instance().SetActiveScene(scene.handle);
    ObjectTree::BuildReport report;
    ObjectTree::Build(objects, path, scene.handle, nullptr, {}, &report);
    World::Instance().SetActiveScene(previous ? previous : scene.handle);
    doc->problems_ = std::move(report.problems);
    doc->ids_ = std::move(report.ids);
    // New ids start above the highest one in the file: with ids 3 and 7 loaded, the next is 8. An
    // empty file starts at 1.
    for (const auto& [go, id] : doc->ids_) doc->nextId_ = std::max(doc->nextId_, id + 1);
    return doc;
}

namespace {
// Meshes and materials made in code (a sprite's quad) are named by live reference, "#12": they
// are made again when the file loads, and the reference would mean nothing in another run.
bool IsLiveReference(const json& v) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    // "#12" matches; "#" alone and "#1a" do not.
    return s.size() > 1 && s[0] == '#' && s.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Matches are replaced by null in place, at any depth, so keys stay and list positions do not
// shift.
void DropLiveReferences(json& v) {
    if (v.is_object() || v.is_array()) {
        for (auto& e : v) {
            if (IsLiveReference(e))
                e = nullptr;
            else
                DropLiveReferences(e);
        }
    }
}

void DropLiveReferencesInTree(json& object) {
    for (auto& c : object["components"]) DropLiveReferences(c["fields"]);
    for (auto& child : object["children"]) DropLiveReferencesInTree(child);
}
}  // namespace

namespace {
// The written file reads like the hand-made ones: an object's keys in this order, a component's
// type first; the fields themselves stay in name order.
nlohmann::ordered_json Ordered(const json& v, bool isObjectList = false);

// The fixed keys come first, then keys not listed here in name order, and children last, so an
// object's own data stands above its subtree.
nlohmann::ordered_json OrderedObject(const json& o) {
    static const char* kObjectKeys[] = {"id", "name", "tag", "layer", "active", "position", "rotation", "scale"};
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const char* k : kObjectKeys)
        if (o.contains(k)) out[k] = Ordered(o[k]);
    if (o.contains("components")) {
        nlohmann::ordered_json comps = nlohmann::ordered_json::array();
        for (const auto& c : o["components"]) {
            nlohmann::ordered_json oc = nlohmann::ordered_json::object();
            // Just these three keys are copied, so a new key at component level has to be added
            // here to reach the file.
            for (const char* k : {"type", "enabled", "fields"})
                if (c.contains(k)) oc[k] = Ordered(c[k]);
            comps.push_back(std::move(oc));
        }
        out["components"] = std::move(comps);
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!out.contains(it.key()) && it.key() != "children") out[it.key()] = Ordered(it.value());
    if (o.contains("children")) out["children"] = Ordered(o["children"], true);
    return out;
}

// The flag applies to the direct elements of an array. Field values that happen to have a "name"
// or "children" key are therefore left in plain name order.
nlohmann::ordered_json Ordered(const json& v, bool isObjectList) {
    if (v.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& e : v) out.push_back(isObjectList ? OrderedObject(e) : Ordered(e));
        return out;
    }
    if (v.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = Ordered(it.value());
        return out;
    }
    return nlohmann::ordered_json(v);
}
}  // namespace

SceneDocument::~SceneDocument() { World::Instance().DestroyScene(sceneHandle_); }

std::vector<GameObject*> SceneDocument::Roots() const { return World::Instance().RootObjects(sceneHandle_); }

// One leading slash is allowed, and an empty path finds nothing. Objects waiting to be destroyed
// are passed over. The search does not go back: if the first "Arm" has no "Hand", "Arm/Hand" gives
// null even when a second "Arm" has one.
GameObject* SceneDocument::Find(std::string_view objectPath) const {
    if (!objectPath.empty() && objectPath.front() == '/') objectPath.remove_prefix(1);
    if (objectPath.empty()) return nullptr;
    std::vector<GameObject*> level = Roots();
    GameObject* found = nullptr;
    while (true) {
        std::size_t slash = objectPath.find('/');
        std::string_view part = objectPath.substr(0, slash);
        found = nullptr;
        for (GameObject* go : level)
            if (go->name() == part && !go->IsDestroyRequested()) {
                found = go;
                break;
            }
        if (!found || slash == std::string_view::npos) return found;
        objectPath.remove_prefix(slash + 1);
        level.clear();
        for (std::size_t i = 0; i < found->ChildCount(); ++i) level.push_back(found->ChildAt(i));
    }
}

std::string SceneDocument::PathOf(const GameObject* go) {
    std::string path;
    // Grows from the object upwards: "Hand", "Arm/Hand", "Root/Arm/Hand". Null gives an empty
    // path.
    for (const GameObject* g = go; g; g = g->ParentObject()) path = g->name() + (path.empty() ? "" : "/" + path);
    return path;
}

json SceneDocument::ToJson(std::vector<std::string>* cleared) {
    std::vector<GameObject*> roots = Roots();
    auto keep = [](const GameObject* go) { return !DontSave::Is(go) && !go->IsDestroyRequested(); };
    // Objects made since the file was read get ids after the highest one in it.
    std::unordered_map<const GameObject*, long long> ids;
    // All ids are settled before anything is serialized, since a reference may point to an object
    // that comes later. New ids are also stored in ids_, so the next save repeats them. The stack
    // takes the last root first: for new roots A and B with nextId_ at 8, B gets 8 and A gets 9.
    std::vector<const GameObject*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Leaving here skips the children too, so a whole subtree under an unsaved object gets no
        // ids.
        if (!keep(go)) continue;
        auto it = ids_.find(go);
        if (it == ids_.end()) it = ids_.emplace(go, nextId_++).first;
        ids[go] = it->second;
        for (std::size_t i = 0; i < go->ChildCount(); ++i) stack.push_back(go->ChildAt(i));
    }
    // The object last accepted for writing, so a cleared reference can be reported with the path
    // of its holder.
    const GameObject* current = nullptr;
    auto keepAndTrack = [&](const GameObject* go) {
        if (!keep(go)) return false;
        current = go;
        return true;
    };
    ObjectTree::Describer describe = [&](Object* target) -> json {
        const GameObject* owner = nullptr;
        if (auto* go = dynamic_cast<GameObject*>(target)) owner = go;
        if (auto* c = dynamic_cast<Component*>(target)) owner = c->gameObject();
        // A component counts through its object. Objects that are marked as not saved or are about
        // to be destroyed have no id here, so references to them are cleared as well.
        if (!target || !ids.count(owner)) {
            if (cleared)
                cleared->push_back(PathOf(current) + ": a reference to " +
                                   (!target ? std::string("a destroyed object")
                                            : "'" + PathOf(owner) + "', which is not in this file") +
                                   " is cleared");
            return nullptr;
        }
        return ObjectTree::DescribeReference(target, ids);
    };
    json objects = json::array();
    for (GameObject* root : roots) {
        if (!keepAndTrack(root)) continue;
        objects.push_back(ObjectTree::Serialize(root, ids, describe, keepAndTrack));
        DropLiveReferencesInTree(objects.back());
    }
    // A file that was a single template object has no header, so the output starts empty.
    json out = header_.is_object() ? header_ : json::object();
    out["objects"] = std::move(objects);
    return out;
}

bool SceneDocument::Save(const std::string& path, std::string* error, std::vector<std::string>* cleared) {
    if (readOnly()) {
        *error = path_ + " opened read-only (" + std::to_string(problems_.size()) + " problem(s) when loading); not saved";
        return false;
    }
    // The cleared lines are added before the file is written, so the caller has them even when
    // writing fails.
    json j = ToJson(cleared);
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects") file[it.key()] = Ordered(it.value());
    // Objects go last, after the header keys. Saving to another path leaves path_ as it was.
    file["objects"] = Ordered(j["objects"], true);
    return WriteFileAtomically(path, file.dump(1) + "\n", error);
}

}  // namespace engine
