/*
 * Turns a sprite and a rectangle into textured quads. PopulateQuads first fits the rectangle to
 * the sprite's proportions if asked, then hands it to the method for the image type. Axis fills
 * trim one quad, while radial fills are worked out as angles on a unit square, cut into pieces by
 * Wedge and only then mapped onto the rectangle and the uvs. Without a sprite the same shapes are
 * drawn in plain colour.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image, "Image", Graphic)

namespace {

// Maps a point of the unit square into a rectangle. Filled uses it for both place and uv, which
// keeps the texture in step with the shape.
Vector2 At(const UIRect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// The part of the unit square swept from centre 'c' between angles lo and hi (degrees,
// counter-clockwise from +x), as quads that each stay within one quadrant around 'c'.
void Wedge(Vector2 c, float lo, float hi, std::vector<std::array<Vector2, 4>>& out) {
    if (hi - lo <= 1e-4f) return;
    // k numbers the quadrants without wrapping, so a sweep from -90 to 270 runs from k = -1 to 2,
    // and one that goes past 360 stays in one piece.
    int first = static_cast<int>(std::floor(lo / 90.0f));
    int last = static_cast<int>(std::ceil(hi / 90.0f)) - 1;
    for (int k = first; k <= last; ++k) {
        float a = std::max(lo, static_cast<float>(k) * 90.0f);
        float b = std::min(hi, static_cast<float>(k + 1) * 90.0f);
        if (b - a <= 1e-4f) continue;
        // Wraps negative k too, where % alone would give a negative result: k = -1 becomes 3, the
        // lower right quadrant.
        int q = ((k % 4) + 4) % 4;
        Vector2 far{q == 0 || q == 3 ? 1.0f : 0.0f, q == 0 || q == 1 ? 1.0f : 0.0f};
        float ex = far.x - c.x, ey = far.y - c.y;
        if (std::fabs(ex) < 1e-6f || std::fabs(ey) < 1e-6f) continue;  // no room on this side of the centre
        // Goes from the centre at this angle to the nearer of the quadrant's two edges. A ray
        // almost parallel to an edge gets a huge distance for it, so the other edge wins.
        auto hit = [&](float degrees) {
            float dx = std::cos(degrees * Mathf::Deg2Rad), dy = std::sin(degrees * Mathf::Deg2Rad);
            float tx = std::fabs(dx) > 1e-6f ? ex / dx : 1e9f;
            float ty = std::fabs(dy) > 1e-6f ? ey / dy : 1e9f;
            float t = std::min(std::fabs(tx), std::fabs(ty));
            return Vector2{c.x + dx * t, c.y + dy * t};
        };
        float corner = std::atan2(ey, ex) * Mathf::Rad2Deg;
        if (corner < 0) corner += 360;
        // Rounds k / 4 down for negative k as well, so that the corner angle lies in the same turn
        // as a and b: for k = -1, 315 becomes -45.
        int turns = k >= 0 ? k / 4 : -((-k + 3) / 4);
        corner += 360.0f * static_cast<float>(turns);
        Vector2 pa = hit(a), pb = hit(b);
        // A sweep that passes the corner needs it as a point, or a straight edge would cut it off.
        // Otherwise the last point is doubled to make a triangle.
        if (corner > a + 1e-4f && corner < b - 1e-4f)
            out.push_back({c, pa, far, pb});
        else
            out.push_back({c, pa, pb, pb});
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size());
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size().x : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size().y : 0; }

void Image::PopulateQuads(std::vector<UIQuad>& out) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    UIRect r = rt->rect();
    UIRect uv = sprite_ ? sprite_->uvRect() : UIRect{0, 0, 1, 1};
    if (preserveAspect_ && sprite_ && sprite_->size().x > 0 && sprite_->size().y > 0 && r.width > 0 && r.height > 0 &&
        (type_ == Type::Simple || type_ == Type::Filled)) {
        float spriteRatio = sprite_->size().x / sprite_->size().y;
        Vector2 pivot = rt->pivot();
        // A 50 by 50 sprite in a 200 by 100 rectangle takes the else branch: the width becomes 100
        // and, with pivot 0.5, x moves in by 50.
        if (spriteRatio > r.width / r.height) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    switch (type_) {
        case Type::Sliced: Sliced(out, r); break;
        case Type::Filled: Filled(out, r, uv); break;
        case Type::Simple:
        case Type::Tiled: Simple(out, r, uv); break;
    }
}

void Image::Simple(std::vector<UIQuad>& out, const UIRect& r, const UIRect& uv) const {
    out.push_back(UIQuad::FromRects(r, uv, color(), sprite_ ? sprite_->texture : nullptr));
}

void Image::Sliced(std::vector<UIQuad>& out, const UIRect& r) const {
    if (!sprite_ || sprite_->border == SpriteBorder{} || !sprite_->texture) {
        Simple(out, r, sprite_ ? sprite_->uvRect() : UIRect{0, 0, 1, 1});
        return;
    }
    const SpriteBorder& b = sprite_->border;
    // Borders shrink together when the rectangle is smaller than they are.
    float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1;
    float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1;
    float tw = static_cast<float>(sprite_->texture->width), th = static_cast<float>(sprite_->texture->height);
    UIRect uv = sprite_->uvRect();
    // Four cut lines per axis bound three columns and three rows. Places use the shrunken borders
    // but uvs the full ones, so a squeezed border still shows all of its art: borders of 20 and 20
    // in a width of 30 are drawn 15 wide each, and the empty middle is skipped below.
    const float xs[4] = {r.xMin(), r.xMin() + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            out.push_back(UIQuad::FromRects(UIRect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                                            UIRect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), color(),
                                            sprite_->texture));
        }
}

void Image::Filled(std::vector<UIQuad>& out, const UIRect& r, const UIRect& uv) const {
    if (fillAmount_ <= 0) return;
    auto texture = sprite_ ? sprite_->texture : nullptr;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        bool fromEnd = fillOrigin_ == 1;  // Right or Top
        UIRect place = r, part = uv;
        float& size = horizontal ? place.width : place.height;
        float& start = horizontal ? place.x : place.y;
        float& usize = horizontal ? part.width : part.height;
        float& ustart = horizontal ? part.x : part.y;
        // The start moves by the hidden part before the size is scaled, because it needs the full
        // size: 200 wide at 0.25 from the right starts 150 in and is 50 wide.
        if (fromEnd) {
            start += size * (1 - fillAmount_);
            ustart += usize * (1 - fillAmount_);
        }
        size *= fillAmount_;
        usize *= fillAmount_;
        out.push_back(UIQuad::FromRects(place, part, color(), texture));
        return;
    }
    Vector2 centre;
    float lo = 0, hi = 0;
    float amount = fillAmount_;
    // Keeps the table index in 0..3 whatever origin is stored; 5 reads as 1.
    int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {270, 0, 90, 180};
        centre = {0.5f, 0.5f};
        float start = kStart[o];
        // Angles grow counter-clockwise, so a clockwise fill holds hi and lowers lo. From the
        // bottom at 0.25 the sweep is 180 to 270, the lower left quarter.
        lo = fillClockwise_ ? start - amount * 360 : start;
        hi = fillClockwise_ ? start : start + amount * 360;
    } else {
        bool half = fillMethod_ == FillMethod::Radial180;
        static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kCornerBase[4] = {0, 270, 180, 90};
        static constexpr Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float kEdgeBase[4] = {0, 270, 180, 90};
        centre = half ? kEdge[o] : kCorner[o];
        float base = half ? kEdgeBase[o] : kCornerBase[o];
        // An edge centre sees half a turn and a corner a quarter. From the left edge the full
        // sweep is 270 to 450, past the full circle, which Wedge handles by its turn count.
        float span = half ? 180.0f : 90.0f;
        lo = fillClockwise_ ? base + span * (1 - amount) : base;
        hi = fillClockwise_ ? base + span : base + span * amount;
    }
    std::vector<std::array<Vector2, 4>> pieces;
    Wedge(centre, lo, hi, pieces);
    for (const auto& p : pieces) {
        UIQuad q;
        for (int i = 0; i < 4; ++i) {
            q.positions[i] = At(r, p[static_cast<std::size_t>(i)]);
            q.uvs[i] = At(uv, p[static_cast<std::size_t>(i)]);
        }
        q.color = color();
        q.texture = texture;
        out.push_back(q);
    }
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    // The sprite passes through the visitor as a text reference and is resolved again only if that
    // text changed, so a visitor that just reads leaves the pointer as it was.
    std::string reference = Sprites::Reference(sprite_), before = reference;
    v.Field("sprite", reference);
    if (reference != before) sprite_ = Sprites::Resolve(reference);
    v.Field("type", type_);
    v.Field("preserveAspect", preserveAspect_);
    v.Field("fillCenter", fillCenter_);
    v.Field("fillMethod", fillMethod_);
    v.Field("fillOrigin", fillOrigin_);
    v.Field("fillAmount", fillAmount_);
    // The visitor may write any number, so the range kept by SetFillAmount is restored here.
    fillAmount_ = Mathf::Clamp01(fillAmount_);
    v.Field("fillClockwise", fillClockwise_);
}

}  // namespace engine
