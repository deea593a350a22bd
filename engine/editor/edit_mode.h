#pragma once
// Edit mode: scenes are open for editing, not played. Only the components that show the scene
// (renderers, cameras, lights, UI, splines) and the types registered here get their lifecycle;
// every other component stays asleep, with its fields as the file gave them, so that saving writes
// back what was loaded and nothing spawns, drives or plays.

#include <string>
#include <string_view>

namespace engine {

struct ComponentType;

class EditMode {
public:
    static bool IsOn();
    static void Enter();
    static void Exit();

    // A tool that works while a scene is edited (a frame step, gizmos): by full or short type name;
    // kinds of that type run too.
    static void RegisterType(std::string_view typeName);
    // True outside edit mode; in it, for display components and registered types.
    static bool Runs(const ComponentType& type);
};

// Edit mode for one scope: tests and the batch runner.
class EditModeScope {
public:
    EditModeScope() : was_(EditMode::IsOn()) { EditMode::Enter(); }
    ~EditModeScope() {
        if (!was_) EditMode::Exit();
    }
    EditModeScope(const EditModeScope&) = delete;
    EditModeScope& operator=(const EditModeScope&) = delete;

private:
    bool was_;
};

}  // namespace engine
