#pragma once
// Texts with numbered placeholders ("{0}", "{1}") and the short number form the game's messages use.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Shortest text that reads back as the same value: 0.5 -> "0.5", 2.0 -> "2".
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string ToText(const std::string& value) { return value; }
template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
std::string ToText(T value) {
    return std::to_string(value);
}

// Replaces "{n}" with the n-th argument; an index without an argument stays as written.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace engine
