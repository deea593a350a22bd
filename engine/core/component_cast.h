#pragma once
// "Is this component a T" without RTTI on the frame's paths. A registered component type is a
// range test on the numbered type tree; any other T (an interface such as a visibility listener)
// is looked up once per component type with dynamic_cast, and the offset of its T is kept.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// T registered itself with ENGINE_COMPONENT, so T::StaticType() is T's own.
template <typename T>
concept RegisteredComponent =
    requires { typename T::EngineComponentSelf; } && std::is_same_v<typename T::EngineComponentSelf, T>;

namespace component_cast_detail {
constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;
// By component type: where a T sits inside a component of that type. Sound because a component's
// C++ type is always the one its registered type makes.
template <typename T>
inline std::vector<std::ptrdiff_t> offsets;
}  // namespace component_cast_detail

// Null for null, as dynamic_cast.
template <typename T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (RegisteredComponent<T>) {
        return c->GetType().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
    } else {
        using namespace component_cast_detail;
        auto& table = offsets<T>;
        const std::size_t type = c->GetType().index;
        if (type >= table.size()) table.resize(ComponentRegistry::Count(), kUnknown);
        std::ptrdiff_t& offset = table[type];
        if (offset == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        }
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
