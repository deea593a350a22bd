/*
 * Builds each frame's list of GUI commands from immediate-mode calls, all of it kept in one static
 * state. BeginFrame must run first: it empties the list and sets the screen size that pointer
 * conversion and window dragging rely on. Drawing calls then go through Record, which stamps them
 * with the current colour, depth and window origin. Window shifts that origin while its contents
 * run, and DragWindow, called from there, marks the window that the next Window call with that id
 * will move.
 */
#include "engine/render/gui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine::Gui {
namespace {
struct GuiState {
    Color color = Color::White();
    int depth = 0;
    float width = 0;
    float height = 0;
    std::vector<GuiCommand> commands;
    Vector2 origin;  // the open window's corner
    struct OpenWindow {
        int id;
        Rect rect;
        bool dragged = false;
    };
    std::vector<OpenWindow> windows;
    // -1 means no window is dragged, so a window needs some other id.
    int draggingWindow = -1;
    Vector2 dragLast;
};

GuiState& State() {
    static GuiState state;
    return state;
}

// The returned reference points into the command vector, so fill it in before anything else is
// recorded: growth may move the elements. With the origin at (50, 40), a rectangle at (10, 10) is
// stored at (60, 50).
GuiCommand& Record(GuiCommand::Kind kind, Rect rect) {
    GuiState& s = State();
    GuiCommand& command = s.commands.emplace_back();
    command.kind = kind;
    command.rect = Rect(rect.x + s.origin.x, rect.y + s.origin.y, rect.width, rect.height);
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
    // The command doesn't keep the texture alive. weak_from_this gives an empty pointer when no
    // shared_ptr owns the texture, which the check below reports; the command stays in the list
    // with its name.
    command.texture = texture->weak_from_this();
    if (command.texture.expired())
        Log::Error("Gui.DrawTexture: texture \"" + texture->name +
                   "\" is not held by a shared_ptr, so it cannot be drawn later in the frame");
}

void Label(Rect rect, std::string_view text) { Record(GuiCommand::Kind::Label, rect).text = std::string(text); }

void Label(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiCommand& c = Record(GuiCommand::Kind::Label, rect);
    c.text = std::string(text);
    c.centered = style.centered;
    c.color = Color(c.color.r * style.textColor.r, c.color.g * style.textColor.g, c.color.b * style.textColor.b,
                    c.color.a * style.textColor.a);
}

namespace {
// The pointer in GUI coordinates: origin at the top left.
Vector2 Pointer() { return {Input::mousePosition().x, State().height - Input::mousePosition().y}; }
bool Inside(Rect r, Vector2 p) { return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height; }
}  // namespace

Rect Window(int id, Rect rect, const std::function<void(int)>& contents, std::string_view title) {
    GuiState& s = State();
    if (s.draggingWindow == id && !Input::GetMouseButton(0)) s.draggingWindow = -1;
    if (s.draggingWindow == id) {
        // Moves by the pointer's travel since the last call: from (100, 50) to (110, 55) adds 10
        // to x and 5 to y.
        Vector2 p = Pointer();
        rect.x += p.x - s.dragLast.x;
        rect.y += p.y - s.dragLast.y;
        s.dragLast = p;
        // The inner max keeps the upper bound from going below 0, as std::clamp requires. On an
        // 800 wide screen a 200 wide window stays within 0 to 600, and a 1000 wide one sits at 0.
        rect.x = std::clamp(rect.x, 0.0f, std::max(0.0f, s.width - rect.width));
        rect.y = std::clamp(rect.y, 0.0f, std::max(0.0f, s.height - rect.height));
    }
    Color keep = s.color;
    s.color = Color(0.1f * keep.r, 0.1f * keep.g, 0.1f * keep.b, 0.6f * keep.a);
    // Static, so the weak pointer in the recorded command still finds the texture when the frame
    // is drawn.
    static const std::shared_ptr<Texture> background = Textures::Solid("gui-window", 1, 1, 0xFFFFFFFFu);
    DrawTexture(rect, background.get());
    s.color = keep;
    if (!title.empty()) Label(Rect(rect.x, rect.y, rect.width, 18), title, GuiStyle{Color::White(), true});
    Vector2 before = s.origin;
    // Added to the enclosing origin, so nested windows are placed relative to their parent and
    // restored afterwards.
    s.origin = {before.x + rect.x, before.y + rect.y};
    s.windows.push_back({id, rect});
    if (contents) contents(id);
    s.windows.pop_back();
    s.origin = before;
    return rect;
}

void DragWindow(Rect area) {
    GuiState& s = State();
    if (s.windows.empty()) {
        Log::Error("Gui.DragWindow: only inside a window's contents");
        return;
    }
    const auto& w = s.windows.back();
    if (area.width <= 0 || area.height <= 0) area = Rect(0, 0, w.rect.width, w.rect.height);
    Rect screen(area.x + s.origin.x, area.y + s.origin.y, area.width, area.height);
    // Only starts the drag; the rectangle first moves in a later Window call, while the button is
    // still held.
    if (Input::GetMouseButtonDown(0) && Inside(screen, Pointer())) {
        s.draggingWindow = w.id;
        s.dragLast = Pointer();
    }
}

float ScreenWidth() { return State().width; }
float ScreenHeight() { return State().height; }

// The dragged window and last pointer position are left alone, so a drag carries on across frames.
void BeginFrame(float screenWidth, float screenHeight) {
    Screen::SetSize(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    GuiState& s = State();
    s.commands.clear();
    s.color = Color::White();
    s.depth = 0;
    s.origin = {};
    s.windows.clear();
    s.width = screenWidth;
    s.height = screenHeight;
}

const std::vector<GuiCommand>& Commands() { return State().commands; }

std::vector<GuiCommand> CommandsBackToFront() {
    std::vector<GuiCommand> sorted = State().commands;
    // Stability keeps equal depths in call order: depths 0, 5, 0 become 5, then the two zeros as
    // they were called.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
    return sorted;
}

}  // namespace engine::Gui
