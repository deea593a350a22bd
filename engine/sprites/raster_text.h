#pragma once
// Text drawn as one quad: the text is rasterised with the DejaVu font (engine/render/text_raster.h)
// into a texture of its own, again only when the text or its size or alignment changes. The colour
// tints the quad through its vertex colours, so colour changes and tweens cost no rasterising;
// rich-text colour tags keep their colours under a white tint. Headless runs measure the same.
//
// Scene fields: "text", "color", "fontSize" (raster pixels), "anchor" (TextMeshAnchor as its
// number), "alignment" (lines within the block: TextAnchorX as its number).

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/text_raster.h"
#include "engine/sprites/sprite_mesh_output.h"

namespace engine {

class Material;
struct Texture;

// Which point of the text block sits at the object's origin.
enum class TextMeshAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                            LowerCenter, LowerRight };

// 0..1 of the block from its bottom left.
Vector2 AnchorFraction(TextMeshAnchor anchor);

class RasterText : public Component {
    ENGINE_COMPONENT(RasterText)
public:
    RasterText();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    Color color() const { return color_; }
    void SetColor(Color color);
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are logged and taken as 1.
    void SetFontSize(int size);
    TextMeshAnchor anchor() const { return anchor_; }
    void SetAnchor(TextMeshAnchor anchor);
    TextAnchorX alignment() const { return alignment_; }
    void SetAlignment(TextAnchorX alignment);

    // The text as drawn (subclasses may cut it).
    virtual std::string DisplayedText() const { return text_; }
    // The rasterised block in pixels and in local units; zero for an empty text.
    Vector2 pixelSize() const;
    Vector2 size() const;
    // The current picture of the text; null while the text is empty.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // How many times the text was rasterised (layout tests and benchmarks).
    int renderCount() const { return renderCount_; }
    const std::shared_ptr<Mesh>& mesh() const { return output_.sharedMesh(); }
    // Remakes the quad, rasterising again only when what is drawn changed; the setters call it.
    void Build();

    void Awake() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // Local units per raster pixel, on x and y.
    virtual Vector2 UnitsPerPixel() const = 0;

private:
    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 32;
    TextMeshAnchor anchor_ = TextMeshAnchor::UpperLeft;
    TextAnchorX alignment_ = TextAnchorX::Left;

    // What the texture shows.
    std::string rasterText_;
    int rasterSize_ = 0;
    TextAnchorX rasterAlignment_ = TextAnchorX::Left;
    bool rastered_ = false;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
    int renderCount_ = 0;
    SpriteMeshOutput output_;
};

}  // namespace engine
