/*
 * Shows a cut, scaled text block: the setters store a value and rebuild, and the overrides tell
 * the base class which characters to show and how large a raster pixel is.
 */
#include "engine/sprites/sprite_text.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteText, "SpriteText", RasterText)

void SpriteText::SetScale(Vector3 scale) {
    scale_ = scale;
    Build();
}

void SpriteText::SetMaxChars(int maxChars) {
    maxChars_ = std::max(maxChars, 0);
    Build();
}

void SpriteText::SetPixelsPerUnit(float pixelsPerUnit) {
    // The negated comparison also turns away NaN, which "<= 0" would let through.
    if (!(pixelsPerUnit > 0)) {
        Log::Error("sprite text on \"" + name() + "\": pixels per unit " + ToText(pixelsPerUnit) +
                   " is not positive; kept at " + ToText(pixelsPerUnit_));
        return;
    }
    pixelsPerUnit_ = pixelsPerUnit;
    Build();
}

std::string SpriteText::DisplayedText() const {
    const std::string& all = text();
    // The character count becomes a byte offset, so the cut never splits a character.
    return all.substr(0, maxChars_ > 0 ? Utf8::Offset(all, static_cast<std::size_t>(maxChars_)) : 0);
}

Vector2 SpriteText::UnitsPerPixel() const {
    // VisitFields exposes the field without the setter's check, hence the fallback.
    float ppu = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100;
    return {scale_.x / ppu, scale_.y / ppu};
}

void SpriteText::VisitFields(FieldVisitor& v) {
    RasterText::VisitFields(v);
    v.Field("scale", scale_);
    v.Field("maxChars", maxChars_);
    v.Field("pixelsPerUnit", pixelsPerUnit_);
}

}  // namespace engine
