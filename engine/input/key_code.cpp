/*
 * Maps keys to their names and back through one table whose index is the enum value, so a new key
 * needs its name at the same place in both lists.
 */
#include "engine/input/key_code.h"

#include <array>

namespace engine {
namespace {
// In enum order, so a key's name is its index.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kNames = {
    "None",
    "Escape", "Return", "Space", "Tab", "Backspace",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// Too few names would leave empty ones at the end, and this catches it; a swap in the middle goes
// unnoticed.
static_assert(kNames.back() == "F12", "the name table must follow KeyCode");
}  // namespace

// A value outside the table, Count included, gives an empty name.
std::string_view KeyName(KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The match is exact, including upper and lower case.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
