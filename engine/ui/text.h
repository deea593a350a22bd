#pragma once
// A text in its rectangle, laid out and drawn with the DejaVu font (engine/render/text_raster.h):
// alignment, wrapping or overflow, truncation of lines that do not fit, best-fit sizing, line
// spacing and colour tags. Measures are the same headless and in a window.

#include <memory>
#include <string>

#include "engine/render/text_raster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    // The font by name; every text is drawn with DejaVu Sans, the one font the game ships.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int s) { bestFitMin_ = s; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int s) { bestFitMax_ = s; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }

    // The layout for the current rectangle: the size best fit chose, the lines kept.
    TextLayout CurrentLayout() const;
    int appliedFontSize() const { return CurrentLayout().fontSize; }

    void PopulateQuads(std::vector<UIQuad>& out) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    void VisitFields(FieldVisitor& v) override;

private:
    TextStyle Style(int size) const;

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;

    // The last picture made and what it was made from, so unchanged text is not drawn again.
    std::string renderedKey_;
    std::shared_ptr<Texture> rendered_;
};

}  // namespace engine
