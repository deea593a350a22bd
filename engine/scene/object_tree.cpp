/*
 * Builds game objects from JSON and writes them back in the same shape. Build works in two passes:
 * BuildObject first creates the objects and components, noting file ids and each component's
 * unread fields, then ApplyFields reads those fields, so a reference may point to an object that
 * comes later in the file. Both passes run between the world's BeginConstruction and
 * EndConstruction. In the other direction, SerializeObject walks the tree and DescribeReference
 * writes references in the form that Resolve understands.
 */
#include "engine/scene/object_tree.h"

#include <unordered_map>

#include "engine/core/core.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/json_field_writer.h"

namespace engine::ObjectTree {

using nlohmann::json;

namespace {

// A component's fields, put aside until all objects exist. 'fields' points into the JSON given to
// Build, which outlives the Builder. The component is held by handle, so one destroyed in the
// meantime is skipped and not touched.
struct PendingFields {
    HandleBase component;
    const json* fields;
    std::string context;
};

// The state of one Build call. Build fills it by position, so the order of these members matters.
struct Builder {
    std::string source;
    std::unordered_map<long long, GameObject*> ids;
    std::vector<PendingFields> pending;
    BuildReport* report = nullptr;

    // The log line starts with the source; the entry in the report leaves it out.
    void Error(const std::string& where, const std::string& why) {
        Log::Error(source + ": " + where + ": " + why);
        if (report) report->problems.push_back(where + ": " + why);
    }

    // Returns null only when 'j' is not an object. A bad name, tag, layer or the like is reported
    // and the object is still made, keeping what it had for that field.
    GameObject* BuildObject(const json& j, const std::string& where, int sceneHandle, Transform* parent) {
        if (!j.is_object()) {
            Error(where, "is not an object");
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string())
                name = it->get<std::string>();
            else
                Error(where, "field 'name' must be a text");
        }
        std::string path = where + " '" + name + "'";
        GameObject* go = World::Instance().CreateObject(name, sceneHandle);
        // Done before the placement is read, so those values are set on a transform that already
        // has its parent.
        if (parent) World::Instance().Reparent(go, parent->gameObject());

        if (auto it = j.find("id"); it != j.end()) {
            if (!it->is_number_integer())
                Error(path, "field 'id' must be a whole number");
            else if (!ids.emplace(it->get<long long>(), go).second)
                Error(path, "id " + std::to_string(it->get<long long>()) + " is used twice");
            else if (report)
                report->ids[go] = it->get<long long>();
        }
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string())
                go->SetTag(it->get<std::string>());
            else
                Error(path, "field 'tag' must be a text");
        }
        if (auto it = j.find("layer"); it != j.end()) {
            // Stays -1 for a value that is neither text nor a whole number, such as true, so the
            // range test below reports it.
            int layer = -1;
            if (it->is_string()) layer = Layers::NameToLayer(it->get<std::string>());
            if (it->is_number_integer()) layer = it->get<int>();
            if (layer < 0 || layer > 31)
                Error(path, "field 'layer' names no layer: " + it->dump());
            else
                go->SetLayer(layer);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean())
                go->SetActive(it->get<bool>());
            else
                Error(path, "field 'active' must be true or false");
        }
        // The transform's fields sit directly in the object, beside "name" and "id", so the whole
        // object is the reader's scope. UnreadFields is not asked here, as it would list those
        // other keys too.
        JsonFieldReader placement(j, source + ": " + path, nullptr);
        go->transform()->VisitFields(placement);
        if (report && placement.errors() > 0) report->problems.push_back(path + ": bad placement");

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                Error(path, "field 'components' must be a list");
            } else {
                // Components are added in file order, which the "index" of a reference relies on.
                for (std::size_t i = 0; i < it->size(); ++i) BuildComponent((*it)[i], path, i, go);
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                Error(path, "field 'children' must be a list");
            } else {
                // The result is not needed: a child hangs on its parent, and only top-level
                // objects are returned from Build.
                for (std::size_t i = 0; i < it->size(); ++i)
                    BuildObject((*it)[i], path + " child " + std::to_string(i), sceneHandle, go->transform());
            }
        }
        return go;
    }

    // Adds the component but leaves its "fields" for ApplyFields. An entry without a usable type
    // is reported and skipped, and the object's other components are still made.
    void BuildComponent(const json& c, const std::string& path, std::size_t index, GameObject* go) {
        std::string where = path + " component " + std::to_string(index);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(where, "needs a \"type\" text");
            return;
        }
        std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            Error(where, "unknown component type '" + typeName + "'");
            return;
        }
        if (!type->create) {
            Error(where, "component type '" + typeName + "' cannot be made on its own");
            return;
        }
        Component* comp = go->AddComponent(*type);
        if (!comp) return;
        // Only an explicit false acts here; without the key the component stays as AddComponent
        // made it.
        if (auto it = c.find("enabled"); it != c.end() && it->is_boolean() && !it->get<bool>()) comp->SetEnabled(false);
        if (auto it = c.find("fields"); it != c.end()) {
            if (!it->is_object())
                Error(where + " (" + typeName + ")", "field 'fields' must be an object");
            else
                pending.push_back({HandleBase(comp), &*it, source + ": " + path + " " + typeName});
        }
    }

    // Finds the target in two steps, first the object and then the component on it. {"object": 3}
    // is looked up among the ids of this file, {"instance": 3} among the objects living in the
    // world. On failure it returns null and fills '*error', which must not be null.
    Object* Resolve(const json& ref, const ComponentType* type, std::string* error) {
        if (!ref.is_object()) {
            *error = "must be a reference like {\"object\": id}";
            return nullptr;
        }
        GameObject* go = nullptr;
        if (auto it = ref.find("object"); it != ref.end() && it->is_number_integer()) {
            auto found = ids.find(it->get<long long>());
            if (found == ids.end()) {
                *error = "refers to object id " + it->dump() + ", which is not in this file";
                return nullptr;
            }
            go = found->second;
        } else if (auto inst = ref.find("instance"); inst != ref.end() && inst->is_number_integer()) {
            long long wanted = inst->get<long long>();
            // Looks through the world's objects for each such reference, so its cost grows with
            // their number.
            World::Instance().ForEachObject([&](GameObject* g) {
                if (!go && g->GetInstanceID() == wanted) go = g;
            });
            if (!go) {
                *error = "refers to an object that no longer exists";
                return nullptr;
            }
        } else {
            *error = "must be a reference like {\"object\": id}";
            return nullptr;
        }
        // Without a component type the field wants the object itself, and "component" and "index"
        // play no part.
        if (!type) return go;
        // An object has one transform, so no name or index is needed to find it.
        if (type == &Transform::StaticType()) return go->transform();
        std::string named;
        if (auto it = ref.find("component"); it != ref.end()) {
            if (!it->is_string()) {
                *error = "names its component with " + it->dump() + ", not a type name";
                return nullptr;
            }
            named = it->get<std::string>();
        }
        long long index = ref.contains("index") && ref["index"].is_number_integer() ? ref["index"].get<long long>() : 0;
        for (const auto& c : go->Components()) {
            const ComponentType& ct = c->GetType();
            if (!ct.IsA(*type)) continue;
            if (!named.empty() && !ct.Matches(named)) continue;
            // Counts down over components that passed both tests above. With index 1, the first
            // match lowers it to 0 and is passed over, and the second is returned.
            if (index-- > 0) continue;
            return c.get();
        }
        *error = "refers to '" + go->name() + "', which has no " + (named.empty() ? type->name : named);
        return nullptr;
    }

    // Must run after the last BuildObject call, because Resolve can only find ids that have been
    // entered by then.
    void ApplyFields() {
        for (auto& p : pending) {
            // The cast holds because BuildComponent is the only place that fills the handle, and
            // it puts a Component there.
            auto* comp = static_cast<Component*>(p.component.GetObject());
            if (!comp) continue;
            JsonFieldReader reader(*p.fields, p.context,
                                   [this](const json& ref, const ComponentType* type, std::string* error) {
                                       return Resolve(ref, type, error);
                                   });
            Guarded("reading fields", comp, [&] { comp->VisitFields(reader); });
            if (!report) continue;
            if (reader.errors() > 0) report->problems.push_back(p.context + ": " + std::to_string(reader.errors()) + " bad field(s)");
            // These are misspelt or outdated names; they go into the report only and do not count
            // in errors().
            for (const auto& f : reader.UnreadFields())
                report->problems.push_back(p.context + ": field '" + f + "' is read by no component");
        }
    }
};

}  // namespace

// Returns the top-level objects that were made, in file order. 'report' and 'beforeAwake' may both
// be empty. The check of 'objects' comes before BeginConstruction, so that early return leaves no
// construction open.
std::vector<GameObject*> Build(const json& objects, const std::string& source, int sceneHandle, Transform* parent,
                               const std::function<void(GameObject*)>& beforeAwake, BuildReport* report) {
    std::vector<GameObject*> roots;
    if (!objects.is_array()) {
        Log::Error(source + ": \"objects\" must be a list of objects");
        if (report) report->problems.push_back("\"objects\" must be a list of objects");
        return roots;
    }
    Builder b{source, {}, {}, report};
    World& world = World::Instance();
    world.BeginConstruction();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::string where = "objects[" + std::to_string(i) + "]";
        // A file shaped in a way no check foresaw costs that object, never the program.
        try {
            if (GameObject* go = b.BuildObject(objects[i], where, sceneHandle, parent)) roots.push_back(go);
        } catch (const std::exception& e) {
            b.Error(where, std::string("could not be read: ") + e.what());
        }
    }
    b.ApplyFields();
    // The hook runs after the fields are set and before construction ends, so it sees complete
    // objects and can still change them.
    if (beforeAwake)
        for (GameObject* r : roots) beforeAwake(r);
    world.EndConstruction();
    return roots;
}

namespace {
// Numbers the tree from 1, parent before children: a root with children A and B, where A has a
// child C, gives root 1, A 2, C 3, B 4.
void Collect(const GameObject* go, std::unordered_map<const GameObject*, long long>& ids) {
    ids.emplace(go, static_cast<long long>(ids.size()) + 1);
    for (std::size_t i = 0; i < go->ChildCount(); ++i) Collect(go->ChildAt(i), ids);
}

// 'ids' must hold each object that is written, since at() throws for one it lacks.
json SerializeObject(const GameObject* go, const std::unordered_map<const GameObject*, long long>& ids,
                     const JsonFieldWriter::Describer& describe, const std::function<bool(const GameObject*)>& keep) {
    json j = json::object();
    j["id"] = ids.at(go);
    j["name"] = go->name();
    j["tag"] = go->tag();
    j["layer"] = go->layer();
    j["active"] = go->activeSelf();
    JsonFieldWriter placement(describe);
    go->transform()->VisitFields(placement);
    // Kept in a variable: the loop would otherwise walk the items of a destroyed temporary.
    json placed = placement.Take();
    // Copied to the top level of the object, where BuildObject's placement reader looks for them.
    for (auto& [k, v] : placed.items()) j[k] = v;
    json comps = json::array();
    for (const auto& c : go->Components()) {
        // A plain transform is the object's own placement; a kind of transform is kept as a component.
        if (c.get() == go->transform() && &c->GetType() == &Transform::StaticType()) continue;
        JsonFieldWriter w(describe);
        c->VisitFields(w);
        comps.push_back({{"type", c->GetType().name}, {"enabled", c->enabled()}, {"fields", w.Take()}});
    }
    j["components"] = std::move(comps);
    json kids = json::array();
    for (std::size_t i = 0; i < go->ChildCount(); ++i) {
        const GameObject* child = go->ChildAt(i);
        // A refused child is left out with everything under it. An empty 'keep' takes all
        // children, and the root itself is never put to the test.
        if (!keep || keep(child)) kids.push_back(SerializeObject(child, ids, describe, keep));
    }
    j["children"] = std::move(kids);
    return j;
}
}  // namespace

// An object found in 'ids' becomes {"object": 3}, any other {"instance": its instance id}. A
// component adds its type name and index to that. A null target, or one that is neither, gives a
// JSON null.
json DescribeReference(Object* target, const std::unordered_map<const GameObject*, long long>& ids) {
    auto place = [&ids](const GameObject* go) {
        auto it = ids.find(go);
        return it != ids.end() ? json{{"object", it->second}} : json{{"instance", go->GetInstanceID()}};
    };
    if (auto* go = dynamic_cast<GameObject*>(target)) return place(go);
    auto* c = dynamic_cast<Component*>(target);
    if (!c) return nullptr;
    json ref = place(c->gameObject());
    ref["component"] = c->GetType().name;
    int index = 0;
    for (const auto& other : c->gameObject()->Components()) {
        if (other.get() == c) break;
        // Counts the components of exactly the same type that come first: among types X, Y, X the
        // last one gets index 1.
        if (&other->GetType() == &c->GetType()) ++index;
    }
    ref["index"] = index;
    return ref;
}

json Serialize(const GameObject* root, const std::unordered_map<const GameObject*, long long>& ids,
               const Describer& describe, const std::function<bool(const GameObject*)>& keep) {
    return SerializeObject(root, ids, describe, keep);
}

// Writes the whole tree with fresh ids, so references inside it become "object" and those leading
// out of it "instance".
json Serialize(const GameObject* root) {
    std::unordered_map<const GameObject*, long long> ids;
    Collect(root, ids);
    return SerializeObject(root, ids, [&ids](Object* target) { return DescribeReference(target, ids); }, {});
}

}  // namespace engine::ObjectTree
