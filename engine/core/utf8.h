#pragma once
// Character counts and cuts of UTF-8 texts, so that reveals, limits and line wraps never split a
// letter.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// A byte that continues a character rather than starting one.
constexpr bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
std::size_t Length(std::string_view text);
// Byte offset of character 'index' (the text's size when it has fewer characters).
std::size_t Offset(std::string_view text, std::size_t index);
// The characters [first, first + count) (fewer at the end of the text).
std::string Slice(std::string_view text, std::size_t first, std::size_t count);
// The character at byte 'index', moving 'index' past it; a malformed byte reads as U+FFFD.
char32_t Decode(std::string_view text, std::size_t& index);
void Append(std::string& out, char32_t code);
// UTF-16 code units and back; an unpaired surrogate becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace engine::Utf8
