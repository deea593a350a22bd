/*
 * Holds the registry of component types and answers lookups by name, type tests and searches for
 * callable methods. Add appends a type and marks the tree numbering stale; the next IsA then calls
 * NumberTypes, which renumbers the whole tree. The registration macro asks for the base's
 * StaticType while building Add's arguments, so a base is registered before the types derived from
 * it.
 */
#include "engine/core/component_type.h"

#include <deque>

#include "engine/core/log.h"

namespace engine {
namespace {
// The map holds both full and short names, pointing into the deque, whose elements stay put when
// it grows at the end.
struct Registry {
    std::deque<ComponentType> types;  // stable addresses
    std::unordered_map<std::string, ComponentType*> byName;
};
// Built on first use, because registrations run during static initialisation, where the order
// between source files is not fixed.
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

// Numbers each type before its descendants, so a subtree is one unbroken range. If A has children
// B and C, and B has child D, then A gets 0..3, B 1..2, D 2..2 and C 3..3: D is a B since 2 lies
// in 1..2, and C is not.
void ComponentType::NumberTypes() {
    Registry& r = TheRegistry();
    std::unordered_map<const ComponentType*, std::vector<ComponentType*>> children;
    std::vector<ComponentType*> roots;
    for (ComponentType& t : r.types) (t.base ? children[t.base] : roots).push_back(&t);
    std::uint32_t next = 0;
    // Iterative, in registration order; a type is closed once all its children are numbered.
    struct Visit {
        ComponentType* type;
        std::size_t child;
    };
    std::vector<Visit> stack;
    for (ComponentType* root : roots) {
        root->first_ = next++;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            Visit& v = stack.back();
            auto it = children.find(v.type);
            if (it != children.end() && v.child < it->second.size()) {
                // Advance the child counter before the push: push_back may move the stack's
                // storage and leave 'v' dangling.
                ComponentType* c = it->second[v.child++];
                c->first_ = next++;
                stack.push_back({c, 0});
                continue;
            }
            // The last number handed out belongs to the deepest latest descendant, or to the type
            // itself when it has no children.
            v.type->last_ = next - 1;
            stack.pop_back();
        }
    }
    numbered_ = true;
}

// The nearest class wins, so a derived type's method hides a base's of the same name; null when no
// class in the chain has it.
const std::function<void(Component&)>* ComponentType::FindMethod(std::string_view method) const {
    for (const ComponentType* t = this; t; t = t->base) {
        auto it = t->methods.find(std::string(method));
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

ComponentType& ComponentRegistry::Add(std::string name, const ComponentType* base,
                                      std::function<std::unique_ptr<Component>()> create,
                                      std::vector<ComponentMethod> methods, std::uint32_t callbacks) {
    Registry& r = TheRegistry();
    ComponentType& t = r.types.emplace_back();
    // ComponentCast indexes its offset tables with this, so types must not be removed or
    // reordered.
    t.index = r.types.size() - 1;
    t.callbacks = callbacks;
    ComponentType::numbered_ = false;
    t.name = std::move(name);
    auto dot = t.name.rfind('.');
    t.shortName = dot == std::string::npos ? t.name : t.name.substr(dot + 1);
    t.base = base;
    t.create = std::move(create);
    for (auto& m : methods) t.methods.emplace(std::move(m.name), std::move(m.call));
    if (r.byName.count(t.name)) Log::Error("Component type registered twice: " + t.name);
    // A repeated name is logged but not refused: the assignment hands it to the newer type, while
    // the older one stays in 'types'.
    r.byName[t.name] = &t;
    // A short name shared by two types stays bound to the first; the full name always works.
    r.byName.emplace(t.shortName, &t);
    return t;
}

std::size_t ComponentRegistry::Count() { return TheRegistry().types.size(); }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (auto& t : TheRegistry().types) out.push_back(&t);
    return out;
}

}  // namespace engine
