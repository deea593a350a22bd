#pragma once
// Tweens of UI elements: placement and size of rect transforms, colours of graphics, alphas of
// canvas groups and fill amounts of images. The component is the target (see
// transform_shortcuts.h); a null component is reported and gives an empty handle.

#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {

Tween AnchorPos(RectTransform* rect, Vector2 endValue, float seconds);
Tween AnchorPos3D(RectTransform* rect, Vector3 endValue, float seconds);
Tween SizeDelta(RectTransform* rect, Vector2 endValue, float seconds);
Tween ColorOf(Graphic* graphic, Color endValue, float seconds);
// The canvas group's alpha.
Tween Fade(CanvasGroup* group, float endAlpha, float seconds);
Tween FillAmount(Image* image, float endValue, float seconds);

}  // namespace engine::Tweens
