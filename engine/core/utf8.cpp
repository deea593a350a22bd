/*
 * Walks UTF-8 by telling lead bytes from continuation bytes. Length, Offset and Slice only count
 * and skip, without checking that the bytes form valid characters; Decode does check, and ToUtf16
 * relies on it. Append is the encoder behind FromUtf16. Offset is the bridge from character
 * indexes to byte indexes, which must not be mixed.
 */
#include "engine/core/utf8.h"

namespace engine::Utf8 {

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    // Counting the bytes that start a character is enough: the three bytes of U+20AC add one.
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < index && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && IsContinuation(text[at])) ++at;
    }
    return at;
}

std::string Slice(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t begin = Offset(text, first);
    // Counted from 'begin' instead of as first + count, which could overflow for a very large
    // count.
    std::size_t end = begin + Offset(text.substr(begin), count);
    return std::string(text.substr(begin, end - begin));
}

// The caller must pass an 'index' inside the text, since the first byte is read without a check.
char32_t Decode(std::string_view text, std::size_t& index) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(index);
    // The top bits of the lead tell how many bytes follow: 110 one, 1110 two, 11110 three. Other
    // values from 0x80 up, a stray continuation byte among them, give -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // Also catches a sequence cut off by the end: a lead wanting two more bytes at index 0 of a
    // two-byte text has 0 + 2 >= 2.
    if (extra < 0 || index + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++index;
        return 0xFFFD;
    }
    // Keeps the lead's own payload bits: with two bytes to follow, 0x3F >> 2 leaves the low four.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (!IsContinuation(text[index + k])) {
            // Skips only the lead, so the byte that broke the sequence is read again as a possible
            // start.
            ++index;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(index + k) & 0x3F);
    }
    static const char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    index += static_cast<std::size_t>(extra) + 1;
    // Refuses overlong forms, values beyond Unicode and surrogates. The bytes C0 80 decode to 0,
    // below the least value 0x80 for two bytes, so they read as U+FFFD.
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
    return code;
}

// Codes must not exceed 0x10FFFF, as the range is not checked here. U+20AC takes the third branch
// and becomes E2 82 AC.
void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = Decode(text, i);
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair
            // D83D DE00.
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
    }
    return out;
}

}  // namespace engine::Utf8
