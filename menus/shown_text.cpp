/*
 * Tries a component as canvas text and then as raster text, so callers need not know which kind
 * they hold. A null pointer fails both casts and counts as showing no text.
 */
#include "menus/shown_text.h"

#include <cctype>
#include <charconv>

#include "engine/sprites/raster_text.h"
#include "engine/ui/text.h"

namespace shown_text {

std::string Get(const engine::Component* text) {
    if (auto* ui = dynamic_cast<const engine::Text*>(text)) return ui->text();
    if (auto* mesh = dynamic_cast<const engine::RasterText*>(text)) return mesh->text();
    return "";
}

bool Set(engine::Component* text, const std::string& value) {
    if (auto* ui = dynamic_cast<engine::Text*>(text)) {
        ui->SetText(value);
        return true;
    }
    if (auto* mesh = dynamic_cast<engine::RasterText*>(text)) {
        mesh->SetText(value);
        return true;
    }
    return false;
}

bool ReadInt(const std::string& text, long long* out) {
    // Trims blanks at both ends, so " +250 " reads as 250.
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    auto [last, ec] = std::from_chars(text.data() + begin, text.data() + end, *out);
    // The number must reach the end of the text: "12x" fails although *out already holds 12, so
    // use *out only on true.
    return ec == std::errc() && last == text.data() + end;
}

}  // namespace shown_text
