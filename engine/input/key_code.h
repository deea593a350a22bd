#pragma once
// The keys the game reads; the back key of a phone is Escape.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape, Return, Space, Tab, Backspace,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "Escape", "A", "Alpha1", "LeftArrow"...: the names the input timeline uses.
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
