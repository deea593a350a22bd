#pragma once
// Base of everything a canvas draws: a colour, whether it catches the pointer, and the quads it
// makes in its rect transform's plane. The canvas turns those into screen quads each frame.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Camera;
class RectTransform;

// Corners bottom left, top left, top right, bottom right, in the graphic's own plane.
struct UIQuad {
    Vector2 positions[4];
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Color color = Color::White();
    std::shared_ptr<const Texture> texture;

    static UIQuad FromRects(const UIRect& place, const UIRect& uv, Color color, std::shared_ptr<const Texture> texture);
};

class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A multiplier on top of the colour, for transitions (button tints, toggle marks).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The quads to draw, before the colour of groups and tints is applied.
    virtual void PopulateQuads(std::vector<UIQuad>& out);
    // Whether a screen point falls on this graphic (its rectangle).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    void VisitFields(FieldVisitor& v) override;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
