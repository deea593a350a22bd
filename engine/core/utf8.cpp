#include "engine/core/utf8.h"

namespace engine::Utf8 {

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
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
    std::size_t end = begin + Offset(text.substr(begin), count);
    return std::string(text.substr(begin, end - begin));
}

}  // namespace engine::Utf8
