/*
 * Turns a string and its style into a single textured quad. CurrentLayout picks the font size,
 * breaks the lines and drops those that do not fit; PopulateQuads renders that layout to a
 * texture, reuses it while its key stays the same, and places it in the rectangle by alignment.
 * The preferred sizes measure the text at the set font size, without best fit or truncation.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text, "Text", Graphic)

Text::Text() { SetColor(Color(50.0f / 255, 50.0f / 255, 50.0f / 255, 1)); }

void Text::SetFontSize(int size) {
    if (size < 1) {
        Log::Error("Text '" + name() + "': font size " + std::to_string(size) + " must be at least 1; kept " +
                   std::to_string(fontSize_));
        return;
    }
    fontSize_ = size;
}

// The size is a parameter because best fit may lay the text out at another size than fontSize_.
TextStyle Text::Style(int size) const {
    TextStyle s;
    s.fontSize = size;
    s.fontStyle = fontStyle_;
    s.color = color();
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    return s;
}

TextLayout Text::CurrentLayout() const {
    RectTransform* rt = rectTransform();
    UIRect r = rt ? rt->rect() : UIRect{};
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    int size = fontSize_;
    if (bestFit_) size = TextRaster::BestFitSize(text_, Style(fontSize_), r.size(), bestFitMin_, bestFitMax_, wrap);
    // Overflow mode passes 0 as the width, and so does a wrapped text whose rectangle has no
    // width.
    TextLayout layout = TextRaster::Layout(text_, Style(size), wrap ? std::max(r.width, 0.0f) : 0);
    if (verticalOverflow_ == VerticalWrapMode::Truncate && !layout.lines.empty()) {
        // Only whole lines that fit are kept.
        float first = layout.height - layout.lineHeight * static_cast<float>(layout.lines.size() - 1);
        std::size_t keep = 0;
        // The small allowance keeps a line that rounding alone would push out of a rectangle sized
        // to fit it.
        if (r.height + 0.001f >= first)
            keep = layout.lineHeight > 0 ? static_cast<std::size_t>((r.height + 0.001f - first) / layout.lineHeight) + 1
                                         : layout.lines.size();
        if (keep < layout.lines.size()) {
            layout.lines.resize(keep);
            // The widest line may be among those cut, so the width is measured again.
            layout.width = 0;
            for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
            layout.height = keep == 0 ? 0 : first + layout.lineHeight * static_cast<float>(keep - 1);
        }
    }
    return layout;
}

void Text::PopulateQuads(std::vector<UIQuad>& out) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    UIRect r = rt->rect();
    TextLayout layout = CurrentLayout();
    if (layout.lines.empty()) return;
    // The anchors are numbered row by row, three to a row: LowerCenter is 7, so column 1 and row
    // 2.
    int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    TextAnchorX align = column == 0 ? TextAnchorX::Left : column == 1 ? TextAnchorX::Center : TextAnchorX::Right;
    // The row is left out of the key because it only moves the quad, while the column is passed to
    // the renderer.
    std::string key = text_;
    for (float part : {static_cast<float>(layout.fontSize), static_cast<float>(fontStyle_),
                       static_cast<float>(layout.lines.size()), layout.width, layout.lineHeight,
                       static_cast<float>(column), color().r, color().g, color().b, color().a})
        key += "|" + std::to_string(part);
    // Where the lines break decides the picture as much as the text does.
    for (const TextLine& line : layout.lines) key += "|" + std::to_string(line.begin) + "-" + std::to_string(line.end);
    // A render that gave null is tried again on the next call, even with the same key.
    if (key != renderedKey_ || !rendered_) {
        rendered_ = TextRaster::Render(layout, align);
        renderedKey_ = key;
    }
    if (!rendered_) return;
    float w = static_cast<float>(rendered_->width), h = static_cast<float>(rendered_->height);
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + h * 0.5f : r.yMin() + h;
    // Whole pixels keep the glyphs sharp on an unscaled canvas.
    x = std::round(x);
    // The height is a whole number of pixels, so rounding the top puts the bottom edge on a whole
    // pixel too.
    top = std::round(top);
    // Colours are baked into the picture; the quad carries only the tints and fades.
    out.push_back(UIQuad::FromRects({x, top - h, w, h}, {0, 0, 1, 1}, Color::White(), rendered_));
}

float Text::preferredWidth() const { return TextRaster::Layout(text_, Style(fontSize_), 0).width; }

// A wrapped text's height depends on the rectangle's current width, so the width has to be settled
// before this is asked.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float wrap = rt && horizontalOverflow_ == HorizontalWrapMode::Wrap ? std::max(rt->rect().width, 0.0f) : 0;
    return TextRaster::Layout(text_, Style(fontSize_), wrap).height;
}

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", text_);
    v.Field("font", font_);
    v.Field("fontSize", fontSize_);
    // A visitor that writes the field bypasses SetFontSize, so its minimum is enforced here.
    if (fontSize_ < 1) fontSize_ = 1;
    v.Field("fontStyle", fontStyle_);
    v.Field("alignment", alignment_);
    v.Field("supportRichText", richText_);
    v.Field("resizeTextForBestFit", bestFit_);
    v.Field("resizeTextMinSize", bestFitMin_);
    v.Field("resizeTextMaxSize", bestFitMax_);
    v.Field("horizontalOverflow", horizontalOverflow_);
    v.Field("verticalOverflow", verticalOverflow_);
    v.Field("lineSpacing", lineSpacing_);
}

}  // namespace engine
