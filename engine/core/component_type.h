#pragma once
// What the engine knows of each component class: its name (the one scene files use), how to make
// one, its base class, and the operations that may be called by name (Invoke, SendMessage).
//
// In the header:   class Foo : public engine::Component { ENGINE_COMPONENT(Foo) ... };
// In the source:   ENGINE_REGISTER_COMPONENT(Foo, "Foo", engine::Component, ENGINE_METHOD(Foo, Bar))

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

struct ComponentMethod {
    std::string name;
    std::function<void(Component&)> call;
};

struct ComponentType {
    std::string name;        // "Lumisk.Widget.UITween"
    std::string shortName;   // "UITween"
    const ComponentType* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::unordered_map<std::string, std::function<void(Component&)>> methods;

    bool IsA(const ComponentType& other) const;
    // Own methods first, then the base classes'.
    const std::function<void(Component&)>* FindMethod(std::string_view method) const;
    bool Matches(std::string_view typeName) const { return typeName == name || typeName == shortName; }
};

class ComponentRegistry {
public:
    static ComponentType& Add(std::string name, const ComponentType* base,
                              std::function<std::unique_ptr<Component>()> create,
                              std::vector<ComponentMethod> methods);
    // By full or short name.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();
};

template <typename T>
std::function<std::unique_ptr<Component>()> FactoryOf() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return {};
    else
        return [] { return std::unique_ptr<Component>(new T()); };
}

template <typename T>
const ComponentType* TypeOf() {
    if constexpr (requires { T::StaticType(); })
        return &T::StaticType();
    else
        return nullptr;
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

#define ENGINE_COMPONENT(Type)                                       \
public:                                                              \
    static const ::engine::ComponentType& StaticType();              \
    const ::engine::ComponentType& GetType() const override { return StaticType(); } \
                                                                     \
private:

#define ENGINE_METHOD(Type, Name) \
    ::engine::ComponentMethod { #Name, [](::engine::Component& c) { static_cast<Type&>(c).Name(); } }

#define ENGINE_REGISTER_COMPONENT(Type, TypeName, Base, ...)                                          \
    const ::engine::ComponentType& Type::StaticType() {                                              \
        static const ::engine::ComponentType& type = ::engine::ComponentRegistry::Add(              \
            TypeName, ::engine::TypeOf<Base>(), ::engine::FactoryOf<Type>(),                         \
            std::vector<::engine::ComponentMethod>{__VA_ARGS__});                                     \
        return type;                                                                                 \
    }                                                                                                \
    namespace {                                                                                      \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_, __LINE__) = (Type::StaticType(), true);   \
    }
