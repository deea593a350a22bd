#pragma once
// The immediate-mode GUI the game draws from OnGUI: textures and labels in screen rectangles with
// the current colour, sorted by depth (lower depth in front). Every call is also recorded, so tests
// and headless runs can see what would be on screen.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace engine {

struct GuiCommand {
    enum class Kind { Texture, Label } kind = Kind::Texture;
    Rect rect;
    Color color;
    int depth = 0;
    std::string textureName;               // Kind::Texture
    std::weak_ptr<const Texture> texture;  // Kind::Texture; empty once the texture is gone
    std::string text;                      // Kind::Label
    bool centered = false;                 // Kind::Label: centred in its rectangle
};

// How a label is drawn: its text colour (times the GUI colour) and whether it is centred.
struct GuiStyle {
    Color textColor = Color::White();
    bool centered = false;
};

namespace Gui {
Color GetColor();
void SetColor(Color c);
int GetDepth();
void SetDepth(int depth);

void DrawTexture(Rect rect, const Texture* texture);
void Label(Rect rect, std::string_view text);
void Label(Rect rect, std::string_view text, const GuiStyle& style);

// A window: its background and title, then 'contents' with the GUI's origin at the window's
// corner. Returns the window's rectangle, moved when DragWindow inside 'contents' let the pointer
// drag it; keep it and pass it in again next frame.
Rect Window(int id, Rect rect, const std::function<void(int id)>& contents, std::string_view title);
// Inside a window's contents: the pointer pressed in 'area' (the whole window when it has no size)
// drags the window; it stays on the screen.
void DragWindow(Rect area = Rect());

float ScreenWidth();
float ScreenHeight();

// Frame plumbing for the platform: forgets the last frame's commands and resets colour and depth.
void BeginFrame(float screenWidth, float screenHeight);
const std::vector<GuiCommand>& Commands();  // this frame's, in call order
// Sorted back to front (higher depth first; equal depths in call order): what the platform draws.
std::vector<GuiCommand> CommandsBackToFront();
}  // namespace Gui

}  // namespace engine
