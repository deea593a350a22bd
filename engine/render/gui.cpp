#include "engine/render/gui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace engine::Gui {
namespace {
struct GuiState {
    Color color = Color::White();
    int depth = 0;
    float width = 0;
    float height = 0;
    std::vector<GuiCommand> commands;
};

GuiState& State() {
    static GuiState state;
    return state;
}

GuiCommand& Record(GuiCommand::Kind kind, Rect rect) {
    GuiState& s = State();
    GuiCommand& command = s.commands.emplace_back();
    command.kind = kind;
    command.rect = rect;
    command.color = s.color;
    command.depth = s.depth;
    return command;
}
}  // namespace

Color GetColor() { return State().color; }
void SetColor(Color c) { State().color = c; }
int GetDepth() { return State().depth; }
void SetDepth(int depth) { State().depth = depth; }

void DrawTexture(Rect rect, const Texture* texture) {
    if (!texture) {
        Log::Error("Gui.DrawTexture: no texture given; nothing drawn");
        return;
    }
    GuiCommand& command = Record(GuiCommand::Kind::Texture, rect);
    command.textureName = texture->name;
    command.texture = texture->weak_from_this();
    if (command.texture.expired())
        Log::Error("Gui.DrawTexture: texture \"" + texture->name +
                   "\" is not held by a shared_ptr, so it cannot be drawn later in the frame");
}

void Label(Rect rect, std::string_view text) { Record(GuiCommand::Kind::Label, rect).text = std::string(text); }

float ScreenWidth() { return State().width; }
float ScreenHeight() { return State().height; }

void BeginFrame(float screenWidth, float screenHeight) {
    Screen::SetSize(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    GuiState& s = State();
    s.commands.clear();
    s.color = Color::White();
    s.depth = 0;
    s.width = screenWidth;
    s.height = screenHeight;
}

const std::vector<GuiCommand>& Commands() { return State().commands; }

std::vector<GuiCommand> CommandsBackToFront() {
    std::vector<GuiCommand> sorted = State().commands;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
    return sorted;
}

}  // namespace engine::Gui
