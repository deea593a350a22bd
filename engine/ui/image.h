/*
 * Holds the settings that choose how a sprite becomes quads, and offers the sprite's size to
 * layout as the preferred size. PopulateQuads reads the settings afresh on each call, so most
 * setters just store a value, and type_ decides which of the settings matter.
 */
#pragma once
// A sprite drawn in its rectangle: stretched (simple), with unstretched borders (sliced), or
// partly shown by a fill amount along an axis or around a centre (filled).

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    // Clockwise from the bottom left; the values index the corner tables in Filled.
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    // Counter-clockwise, unlike Origin180: 1 means right here and left there, so the same stored
    // origin can change side when the method changes.
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }

    // Sizes the rectangle to the sprite's pixels (anchors collapse onto anchorMin).
    void SetNativeSize();

    void PopulateQuads(std::vector<UIQuad>& out) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    void VisitFields(FieldVisitor& v) override;

private:
    void Simple(std::vector<UIQuad>& out, const UIRect& r, const UIRect& uv) const;
    void Sliced(std::vector<UIQuad>& out, const UIRect& r) const;
    void Filled(std::vector<UIQuad>& out, const UIRect& r, const UIRect& uv) const;

    // May be null: the image is then drawn without a texture and its preferred size is 0.
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    // Used by the simple and filled types; sliced ignores it.
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // Its meaning depends on fillMethod_, through the matching Origin enum.
    int fillOrigin_ = 0;
    // Held in 0..1 by the setter and by VisitFields; at 0 a filled image draws nothing.
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

}  // namespace engine
