#pragma once
// The immediate-mode GUI the game draws from OnGUI: textures and labels in screen rectangles with
// the current colour, sorted by depth (lower depth in front). Every call is also recorded, so tests
// and headless runs can see what would be on screen.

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
};

namespace Gui {
Color GetColor();
void SetColor(Color c);
int GetDepth();
void SetDepth(int depth);

void DrawTexture(Rect rect, const Texture* texture);
void Label(Rect rect, std::string_view text);

float ScreenWidth();
float ScreenHeight();

// Frame plumbing for the platform: forgets the last frame's commands and resets colour and depth.
void BeginFrame(float screenWidth, float screenHeight);
const std::vector<GuiCommand>& Commands();  // this frame's, in call order
// Sorted back to front (higher depth first; equal depths in call order): what the platform draws.
std::vector<GuiCommand> CommandsBackToFront();
}  // namespace Gui

}  // namespace engine
