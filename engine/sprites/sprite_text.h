#pragma once
// The 2D toolkit's text: a text block sized in pixels per unit like the sprites, with its own
// scale and at most 'maxChars' characters shown (the rest is cut, as the toolkit's text does).
// Scene fields: those of RasterText and "scale", "maxChars", "pixelsPerUnit".

#include "engine/sprites/raster_text.h"

namespace engine {

class SpriteText : public RasterText {
    ENGINE_COMPONENT(SpriteText)
public:
    Vector3 scale() const { return scale_; }
    void SetScale(Vector3 scale);
    int maxChars() const { return maxChars_; }
    // Negative counts as 0.
    void SetMaxChars(int maxChars);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Not positive is logged and changes nothing.
    void SetPixelsPerUnit(float pixelsPerUnit);

    // The first maxChars characters (whole UTF-8 characters).
    std::string DisplayedText() const override;
    void VisitFields(FieldVisitor& v) override;

protected:
    Vector2 UnitsPerPixel() const override;

private:
    Vector3 scale_{1, 1, 1};
    int maxChars_ = 64;
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
