/*
 * Builds the flat quad a plain graphic draws and answers whether a screen point hits it. Both work
 * from the rectangle of the rect transform, which is looked up on each call rather than stored; a
 * graphic without one draws nothing and is never hit.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic, "Graphic", Component)

UIQuad UIQuad::FromRects(const UIRect& place, const UIRect& uv, Color color, std::shared_ptr<const Texture> texture) {
    UIQuad q;
    // Positions and uvs are filled in the same corner order, so index i of one belongs to index i
    // of the other; change both together.
    q.positions[0] = {place.xMin(), place.yMin()};
    q.positions[1] = {place.xMin(), place.yMax()};
    q.positions[2] = {place.xMax(), place.yMax()};
    q.positions[3] = {place.xMax(), place.yMin()};
    q.uvs[0] = {uv.xMin(), uv.yMin()};
    q.uvs[1] = {uv.xMin(), uv.yMax()};
    q.uvs[2] = {uv.xMax(), uv.yMax()};
    q.uvs[3] = {uv.xMax(), uv.yMin()};
    q.color = color;
    q.texture = std::move(texture);
    return q;
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const {
    const GameObject* go = gameObject();
    return go ? go->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::PopulateQuads(std::vector<UIQuad>& out) {
    // The quad carries the plain colour; tint_ is left out here.
    if (RectTransform* rt = rectTransform()) out.push_back(UIQuad::FromRects(rt->rect(), {0, 0, 1, 1}, color_, nullptr));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
