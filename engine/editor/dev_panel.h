#pragma once
// The developer panel, drawn with Dear ImGui over the game: the hierarchy of the loaded scenes, an
// inspector of the selected object (its components' fields edited live, their commands as buttons,
// components added and removed), sections that tools register, and, while a file is edited, its
// problems, the tool log and Save / Save as. In a developer build F1 shows and hides it; a running
// scene is never saved. Nothing is drawn where there is no ImGui (the null platform).

#include <functional>
#include <string>

namespace engine {

class GameObject;
class SceneDocument;

class DevPanel {
public:
    using Section = std::function<void()>;
    // A collapsible part of the panel; 'draw' makes its ImGui widgets.
    static void AddSection(const std::string& title, Section draw);

    // Developer build: F1 toggles the panel.
    static void Enable(bool enabled);
    static bool enabled();
    static bool visible();
    static void SetVisible(bool visible);
    // The panel leaves out the frame that is photographed next.
    static void HideForFrame(long frame);

    // Edit mode: the document whose objects the panel shows and saves (null: the running scenes).
    static void SetDocument(SceneDocument* document);
    static void Select(GameObject* go);
    static GameObject* selected();
    // A line in the tool log the panel shows.
    static void AddLog(const std::string& line);

    // Engine plumbing: draws the panel inside the frame's ImGui frame.
    static void Draw();
};

}  // namespace engine
