/*
 * Fills a detached component from the JSON of a template, without building objects. ReadInto gets
 * the template from Resources, finds the first component of the wanted type and lets the
 * component's own VisitFields pull its values through a JSON reader. Results go into a cache keyed
 * by template name and type, which Read asks first through Find.
 */
#include "engine/scene/template_fields.h"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {
using Key = std::pair<std::string, const ComponentType*>;
std::map<Key, std::shared_ptr<const Component>>& Cache() {
    static std::map<Key, std::shared_ptr<const Component>> cache;
    return cache;
}

// Depth first, in file order: the component a designer sees first in the tree.
const nlohmann::json* FindComponent(const nlohmann::json& node, const ComponentType& type) {
    if (!node.is_object()) return nullptr;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& c : *components)
            if (c.is_object() && c.contains("type") && c["type"].is_string() &&
                type.Matches(c["type"].get<std::string>()))
                return &c;
    // An object's own components come before those of its children, and one child's whole subtree
    // before the next child.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            if (const nlohmann::json* found = FindComponent(child, type)) return found;
    return nullptr;
}
}  // namespace

// The known flag sets a remembered failure, a null component, apart from a pair never asked for,
// so a missing template is not read and logged again on each Read.
TemplateFields::Cached TemplateFields::Find(const std::string& templateName, const ComponentType& type) {
    auto it = Cache().find({templateName, &type});
    if (it == Cache().end()) return {};
    return {true, it->second};
}

void TemplateFields::Keep(const std::string& templateName, const ComponentType& type,
                          std::shared_ptr<const Component> c) {
    Cache()[{templateName, &type}] = std::move(c);
}

bool TemplateFields::ReadInto(const std::string& templateName, Component& into) {
    const ComponentType& type = into.GetType();
    auto original = Resources::Load(templateName);
    if (!original) return false;  // Load has said why
    const nlohmann::json* component = original->data ? FindComponent(*original->data, type) : nullptr;
    if (!component) {
        Log::Error("TemplateFields: the template \"" + templateName + "\" holds no " + type.name);
        return false;
    }
    // A component without a "fields" object is still visited, with this empty one in its place.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = component->find("fields");
    const nlohmann::json& values = fields != component->end() && fields->is_object() ? *fields : kNoFields;
    // References resolve to null, as the objects they point to are not built.
    JsonFieldReader reader(values, original->path + ": " + type.name,
                           [](const nlohmann::json&, const ComponentType*, std::string*) -> Object* { return nullptr; });
    into.VisitFields(reader);
    return true;
}

void TemplateFields::ClearCache() { Cache().clear(); }

}  // namespace engine
