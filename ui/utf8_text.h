#pragma once
// Character counts and cuts of UTF-8 texts, so that reveals and line wraps never split a letter.

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8Text {

std::size_t Length(std::string_view text);
// The characters [first, first + count) (fewer at the end of the text).
std::string Slice(std::string_view text, std::size_t first, std::size_t count);

}  // namespace Utf8Text
