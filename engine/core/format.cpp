/*
 * Writes floating-point numbers as short text and fills numbered placeholders in a pattern from a
 * list of ready-made texts.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// to_chars of a float gives the shortest text of the float itself, not of its double widening.
template <typename F>
std::string ShortText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // to_chars adds no terminating zero, so the string is built from the end pointer it returns.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string ToText(double value) { return ShortText(value); }
std::string ToText(float value) { return ShortText(value); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto res = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The whole text between the braces must be a number with an argument behind it.
                // With two arguments "a" and "b", "{1}/{2}" gives "b/{2}", and "{1x}" is copied
                // character by character.
                if (res.ec == std::errc() && res.ptr == digits.data() + digits.size() && index < args.size()) {
                    out += args[index];
                    // Resuming after the brace means inserted text isn't searched for
                    // placeholders.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace engine
