#pragma once
// The sizes a rect transform's layout elements ask for along an axis (0 = x, 1 = y): of the
// components that say something, the highest layout priority wins. Preferred is never below min.

namespace engine {

class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility

}  // namespace engine
