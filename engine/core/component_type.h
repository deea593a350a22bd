#pragma once
// What the engine knows of each component class: its name (the one scene files use), how to make
// one, its base class, and the operations that may be called by name (Invoke, SendMessage).
//
// In the header:   class Foo : public engine::Component { ENGINE_COMPONENT(Foo) ... };
// In the source:   ENGINE_REGISTER_COMPONENT(Foo, "Foo", engine::Component, ENGINE_METHOD(Foo, Bar))

#include <cstddef>
#include <cstdint>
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

// The lifecycle operations a type overrides; the frame passes walk only the components that do.
enum Callback : std::uint32_t {
    kFixedUpdate = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kOnGUI = 1u << 3,
    kOnApplicationPause = 1u << 4,
    kOnApplicationFocus = 1u << 5,
    kOnApplicationQuit = 1u << 6,
    kAllCallbacks = (1u << 7) - 1,
};

struct ComponentType {
    std::string name;        // "Lumisk.Widget.UITween"
    std::string shortName;   // "UITween"
    const ComponentType* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::unordered_map<std::string, std::function<void(Component&)>> methods;
    std::uint32_t callbacks = kAllCallbacks;
    std::size_t index = 0;  // place in registration order, never changes

    // A range test on the numbered type tree.
    bool IsA(const ComponentType& other) const {
        if (!numbered_) NumberTypes();
        return other.first_ <= first_ && first_ <= other.last_;
    }
    // Own methods first, then the base classes'.
    const std::function<void(Component&)>* FindMethod(std::string_view method) const;
    bool Matches(std::string_view typeName) const { return typeName == name || typeName == shortName; }

private:
    friend class ComponentRegistry;
    // Pre-order numbers of the type tree: a type's descendants are numbered first_+1 .. last_.
    // Registering a type numbers the tree anew at the next test.
    static void NumberTypes();
    static inline bool numbered_ = false;
    std::uint32_t first_ = 0, last_ = 0;
};

class ComponentRegistry {
public:
    // 'callbacks' lists the lifecycle operations the type overrides (all when it cannot be told).
    static ComponentType& Add(std::string name, const ComponentType* base,
                              std::function<std::unique_ptr<Component>()> create,
                              std::vector<ComponentMethod> methods, std::uint32_t callbacks = kAllCallbacks);
    static std::size_t Count();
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

// Whether T, or a class between it and Component, overrides the operation. An override the
// registration cannot see (private, or overloaded) counts as one.
#define ENGINE_OVERRIDES(T, Op)                                                                  \
    [] {                                                                                         \
        if constexpr (requires { &T::Op; })                                                      \
            return !std::is_same_v<decltype(&T::Op), decltype(&Root::Op)>;                      \
        else                                                                                     \
            return true;                                                                         \
    }()

// Root is Component; a parameter so the test waits until Component is complete.
template <typename T, typename Root = Component>
constexpr std::uint32_t CallbacksOf() {
    std::uint32_t m = 0;
    if (ENGINE_OVERRIDES(T, FixedUpdate)) m |= kFixedUpdate;
    if (ENGINE_OVERRIDES(T, Update)) m |= kUpdate;
    if (ENGINE_OVERRIDES(T, LateUpdate)) m |= kLateUpdate;
    if (ENGINE_OVERRIDES(T, OnGUI)) m |= kOnGUI;
    if (ENGINE_OVERRIDES(T, OnApplicationPause)) m |= kOnApplicationPause;
    if (ENGINE_OVERRIDES(T, OnApplicationFocus)) m |= kOnApplicationFocus;
    if (ENGINE_OVERRIDES(T, OnApplicationQuit)) m |= kOnApplicationQuit;
    return m;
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
    using EngineComponentSelf = Type;                                \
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
            std::vector<::engine::ComponentMethod>{__VA_ARGS__}, ::engine::CallbacksOf<Type>());     \
        return type;                                                                                 \
    }                                                                                                \
    namespace {                                                                                      \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_, __LINE__) = (Type::StaticType(), true);   \
    }
