/*
 * Turns logged messages into coloured, wrapped lines and grows the text area to hold them. Append
 * is the way in: it measures the area, has splitMessage fill nowMessage, copies those lines into
 * messages, sets the height from the line total and adds the new block to the text. The order
 * counts, because the split uses the measured width and GetAddShowMessage reads what the split
 * left in nowMessage. ClearMessage empties both lists and the text.
 */
#include "ui/scrollable_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/core/utf8.h"

ENGINE_REGISTER_COMPONENT(ScrollableText, "ScrollableText", engine::Component,
                          ENGINE_METHOD(ScrollableText, ClearMessage))

namespace {
int FontSizeOf(const engine::Text* text) { return text ? text->fontSize() : 0; }

// Counts the whole units that fit and drops the remainder: a width of 300 with characters 14 wide
// gives 21. A unit that is zero, negative or NaN gives 0, and so does a quotient that is not
// finite, since casting that to int is undefined.
int WholeQuotient(float value, float unit) {
    if (!(unit > 0) || !std::isfinite(value / unit)) return 0;
    return static_cast<int>(value / unit);
}
}  // namespace

// Without a text or its rect the previous limits stay in force.
void ScrollableText::CaculateLimitValues() {
    engine::Text* text = textCompoment.Get();
    engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return;
    engine::UIRect r = rect->rect();
    rectSize = {r.width, r.height};
    auto fontSize = static_cast<float>(FontSizeOf(text));
    widthCharLimit = WholeQuotient(rectSize.x, fontSizeScale.x * fontSize);
    heightLineCountLimit = WholeQuotient(rectSize.y, fontSizeScale.y * fontSize);
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * static_cast<float>(FontSizeOf(textCompoment.Get())) * static_cast<float>(count);
}

void ScrollableText::SetTextHeight(float height) {
    engine::Text* text = textCompoment.Get();
    if (engine::RectTransform* rect = text ? text->rectTransform() : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ScrollableText::ClearMessage() {
    if (scrollbar) scrollbar->SetValue(1);
    messages.clear();
    nowMessage.clear();
    if (textCompoment) textCompoment->SetText("");
    // An emptied log still takes the height of pageCount lines.
    SetTextHeight(GetTargetHeight(pageCount));
}

std::string ScrollableText::TenToHex(int target) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    target = std::clamp(target, 0, 255);
    return {kDigits[target / 16], kDigits[target % 16]};
}

// Channels are clamped to 0..1 before scaling. Orange (1, 0.5, 0, 1) becomes "#FF8000FF": 0.5 *
// 255 is 127.5, which rounds to 128, or 80 in hexadecimal.
std::string ScrollableText::GetColorHexString(engine::Color targetColor) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return "#" + TenToHex(byte(targetColor.r)) + TenToHex(byte(targetColor.g)) + TenToHex(byte(targetColor.b)) +
           TenToHex(byte(targetColor.a));
}

std::string ScrollableText::GetStringLine(const std::string& current, bool addTab) {
    return addTab ? "    " + current : current;
}

void ScrollableText::splitMessage(const std::string& sourceStr, engine::Color targetColor) {
    nowMessage.clear();
    if (sourceStr.empty()) return;
    // A text area too narrow for one character still takes one per line, so the split ends.
    const std::size_t perLine = static_cast<std::size_t>(std::max(widthCharLimit, 1));
    const std::string hex = GetColorHexString(targetColor);
    std::size_t start = 0;
    // After the last piece start is size + 1, which ends the loop. A message ending in a line feed
    // gets one more pass with an empty piece, and an empty piece adds no line.
    while (start <= sourceStr.size()) {
        std::size_t end = sourceStr.find('\n', start);
        if (end == std::string::npos) end = sourceStr.size();
        std::string piece = sourceStr.substr(start, end - start);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.pop_back();
        // Counted in UTF-8 characters rather than bytes, as the slices are. With 10 per line, 25
        // characters give slices of 10, 10 and 5, the last two indented.
        const std::size_t length = engine::Utf8::Length(piece);
        for (std::size_t first = 0; first < length; first += perLine) {
            std::string line = GetStringLine(engine::Utf8::Slice(piece, first, perLine), first > 0);
            nowMessage.push_back(engine::Format(colorFormat, hex, line));
        }
        start = end + 1;
    }
}

std::string ScrollableText::GetAddShowMessage() const {
    std::string added = "\n";
    for (std::size_t i = 0; i < nowMessage.size(); ++i) {
        if (i > 0) added += '\n';
        added += nowMessage[i];
    }
    return added;
}

void ScrollableText::Append(const std::string& messageStr, engine::Color targetColor) {
    // The limits are refreshed once a frame; a message logged before the first frame (or after
    // a resize this frame) is wrapped at the area's width as it is now.
    CaculateLimitValues();
    splitMessage(messageStr, targetColor);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // messages holds wrapped lines, so its size is the line count. With a pageCount of 10, 4 lines
    // keep the height of 10 and 12 lines get the height of 12.
    SetTextHeight(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
    if (textCompoment) textCompoment->SetText(textCompoment->text() + GetAddShowMessage());
}

void ScrollableText::VisitFields(engine::FieldVisitor& v) {
    v.Field("pageCount", pageCount);
    v.Field("textCompoment", textCompoment);
    v.Field("fontSizeScale", fontSizeScale);
    v.Field("scrollbar", scrollbar);
    v.Field("colorFormat", colorFormat);
}
