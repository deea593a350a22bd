/*
 * Keeps one process-wide switch together with the list of component types that stay awake while it
 * is on, and has Runs check a type against both.
 */
#include "engine/editor/edit_mode.h"

#include <vector>

#include "engine/core/component_type.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {
bool gOn = false;

// Built on the first call, so a registration made from another file's static initialiser already
// finds the list filled.
std::vector<std::string>& Registered() {
    // What draws the scene or lays out its UI: with these asleep an edited scene would show nothing.
    static std::vector<std::string> names = {
        "Camera",        "Light",        "LensFlare",          "MeshFilter",        "Renderer",
        "Canvas",        "CanvasScaler", "Graphic",            "RectTransform",     "LayoutGroup",
        "LayoutElement", "Mask",         "RectMask2D",         "ContentSizeFitter", "DimensionedSprite",
        "Sprite2D",      "SpriteText",   "TextMesh",           "RasterText",        "Spline",
        "SplineControlPoint"};
    return names;
}
}  // namespace

bool EditMode::IsOn() { return gOn; }

void EditMode::Enter() {
    gOn = true;
    Application::SetPlaying(false);
}

void EditMode::Exit() {
    gOn = false;
    Application::SetPlaying(true);
}

void EditMode::RegisterType(std::string_view typeName) {
    for (const auto& n : Registered())
        if (n == typeName) return;
    Registered().emplace_back(typeName);
}

bool EditMode::Runs(const ComponentType& type) {
    if (!gOn) return true;
    // Climbing the bases lets derived kinds run too: a type whose direct base matches "Renderer"
    // passes on the second turn.
    for (const ComponentType* t = &type; t; t = t->base)
        for (const auto& n : Registered())
            if (t->Matches(n)) return true;
    return false;
}

}  // namespace engine
