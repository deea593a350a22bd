/*
 * Counts and cuts UTF-8 text by code point, treating each byte of the form 10xxxxxx as part of the
 * character before it.
 */
#include "ui/utf8_text.h"

namespace Utf8Text {
namespace {
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character 'index' (the text's size when it has fewer characters).
std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < index && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && Continuation(text[at])) ++at;
    }
    return at;
}
}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!Continuation(c)) ++n;
    return n;
}

std::string Slice(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t begin = Offset(text, first);
    // The second offset counts from begin: in "aéb", first 1 and count 1 give begin 1 and end 3,
    // the two bytes of "é".
    std::size_t end = begin + Offset(text.substr(begin), count);
    return std::string(text.substr(begin, end - begin));
}

}  // namespace Utf8Text
