/*
 * Keeps a texture of the rendered text and a one-quad mesh that shows it. The setters for text,
 * size, anchor and alignment store their value and call Build, which compares the wanted picture
 * with the last one rendered and then refills the quad. A colour change skips Build and only
 * rewrites vertex colours. The quad is made in raster pixels and scaled by UnitsPerPixel, which a
 * subclass supplies.
 */
#include "engine/sprites/raster_text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/sprites/sprite_geometry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RasterText, "RasterText", Component)

Vector2 AnchorFraction(TextMeshAnchor anchor) {
    // The anchors are numbered row by row from the top, so the remainder is the column and the
    // quotient the row: MiddleRight is 5, which gives x = 0.5 * 2 = 1 and y = 1 - 0.5 * 1 = 0.5. A
    // number outside 0..8 takes the nearest end.
    int i = std::clamp(static_cast<int>(anchor), 0, 8);
    return {0.5f * float(i % 3), 1 - 0.5f * float(i / 3)};
}

RasterText::RasterText() : material_(Material::Create("Sprites/Default")) {}

void RasterText::Awake() {
    material_->SetName("text on " + name());
    Build();
}

void RasterText::SetText(std::string text) {
    text_ = std::move(text);
    Build();
}

void RasterText::SetColor(Color color) {
    color_ = color;
    SpriteGeometry::Recolor(output_.mesh(), color_);
}

void RasterText::SetFontSize(int size) {
    if (size < 1) {
        Log::Error("text on \"" + name() + "\": font size " + std::to_string(size) + " is not positive; 1 is used");
        size = 1;
    }
    fontSize_ = size;
    Build();
}

void RasterText::SetAnchor(TextMeshAnchor anchor) {
    anchor_ = anchor;
    Build();
}

void RasterText::SetAlignment(TextAnchorX alignment) {
    alignment_ = alignment;
    Build();
}

Vector2 RasterText::pixelSize() const {
    return texture_ ? Vector2{float(texture_->width), float(texture_->height)} : Vector2{};
}

Vector2 RasterText::size() const {
    Vector2 pixels = pixelSize(), perPixel = UnitsPerPixel();
    return {pixels.x * perPixel.x, pixels.y * perPixel.y};
}

void RasterText::Build() {
    std::string shown = DisplayedText();
    // A size set through VisitFields does not pass SetFontSize, so the lower limit is applied here
    // too; fontSize_ itself is left as it is.
    int fontSize = std::max(fontSize_, 1);
    // The anchor is not compared, because it only moves the quad and leaves the picture as it is.
    if (!rastered_ || shown != rasterText_ || fontSize != rasterSize_ || alignment_ != rasterAlignment_) {
        TextStyle style;
        style.fontSize = fontSize;
        // Empty text drops the texture, so no quad is made below and Fill leaves the mesh empty.
        texture_ = shown.empty() ? nullptr : TextRaster::Render(TextRaster::Layout(shown, style), alignment_);
        material_->SetMainTexture(texture_);
        rasterText_ = std::move(shown);
        rasterSize_ = fontSize;
        rasterAlignment_ = alignment_;
        rastered_ = true;
        ++renderCount_;
    }
    output_.Attach(gameObject());
    output_.SetMaterial(gameObject(), material_);
    std::vector<SpriteQuad> quads;
    if (texture_) {
        // A 200x50 picture anchored UpperLeft, fraction (0, 1), spans x 0..200 and y -50..0 before
        // the scaling to units.
        quads.push_back(SpriteGeometry::Whole(pixelSize(), AnchorFraction(anchor_)));
        SpriteGeometry::Transform(quads, UnitsPerPixel(), false, false);
    }
    SpriteGeometry::Fill(output_.mesh(), quads, color_);
}

void RasterText::VisitFields(FieldVisitor& v) {
    v.Field("text", text_);
    v.Field("color", color_);
    v.Field("fontSize", fontSize_);
    v.Field("anchor", anchor_);
    v.Field("alignment", alignment_);
}

}  // namespace engine
