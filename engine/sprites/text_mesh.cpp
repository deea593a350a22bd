/*
 * Sizes raster text in the world by one number: character size 1 makes a raster pixel 0.1 units
 * wide and high.
 */
#include "engine/sprites/text_mesh.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh, "TextMesh", RasterText)

void TextMesh::SetCharacterSize(float size) {
    characterSize_ = size;
    Build();
}

Vector2 TextMesh::UnitsPerPixel() const { return {characterSize_ * 0.1f, characterSize_ * 0.1f}; }

void TextMesh::VisitFields(FieldVisitor& v) {
    RasterText::VisitFields(v);
    v.Field("characterSize", characterSize_);
}

}  // namespace engine
