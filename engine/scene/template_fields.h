#pragma once
// A template's component fields read into a detached component, without making the template's
// objects: for lists that only show what a template holds (forty level entries each reading their
// level's mission). The first component of the type in the tree is read; references stay empty.
// Results are kept per template and type until Resources::ClearCache.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

class TemplateFields {
public:
    // Null, with the reason logged, when the template is missing or holds no such component.
    template <typename T>
    static std::shared_ptr<const T> Read(const std::string& templateName) {
        auto found = Find(templateName, T::StaticType());
        if (found.known) return std::static_pointer_cast<const T>(found.component);
        auto made = std::make_shared<T>();
        if (!ReadInto(templateName, *made)) made.reset();
        Keep(templateName, T::StaticType(), made);
        return made;
    }
    static void ClearCache();

private:
    struct Cached {
        bool known = false;
        std::shared_ptr<const Component> component;
    };
    static Cached Find(const std::string& templateName, const ComponentType& type);
    static void Keep(const std::string& templateName, const ComponentType& type, std::shared_ptr<const Component> c);
    static bool ReadInto(const std::string& templateName, Component& into);
};

}  // namespace engine
