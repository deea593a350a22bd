#pragma once
// The 3D text component: a text block in the world, sized by its font size and character size
// (one raster pixel is characterSize / 10 units). Scene fields: those of RasterText and
// "characterSize".

#include "engine/sprites/raster_text.h"

namespace engine {

class TextMesh : public RasterText {
    ENGINE_COMPONENT(TextMesh)
public:
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size);

    void VisitFields(FieldVisitor& v) override;

protected:
    Vector2 UnitsPerPixel() const override;

private:
    float characterSize_ = 1;
};

}  // namespace engine
