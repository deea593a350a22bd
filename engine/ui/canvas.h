#pragma once
// The root of a UI tree. A root canvas places its own rect transform each frame: over the whole
// screen (overlay, or camera mode without a camera) or in front of its camera at planeDistance
// (camera mode), sized by its CanvasScaler. World-space canvases keep the placement they are given.
// Their quads go to the frame's 2D draw list: overlays on top of camera canvases, each by
// sortingOrder (higher in front), then by hierarchy order.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    // Layers of the 2D draw list: camera and world canvases at their sorting order, overlays above.
    static constexpr int kOverlayLayerBase = 1 << 20;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    // Canvas units to screen pixels; set from the CanvasScaler, 1 without one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera screen points go through: null for overlays (world units are pixels there).
    Camera* eventCamera() const;
    int drawLayer() const;

    Vector2 WorldToScreen(Vector3 world) const;

    // Enabled root canvases on active objects, back to front.
    static std::vector<Canvas*> RootCanvasesBackToFront();
    // Places every root canvas and runs the layout now, as the frame does before drawing.
    static void ForceUpdateCanvases();

    // Places this root canvas's rect transform for the current screen.
    void DriveRoot();

    void VisitFields(FieldVisitor& v) override;

private:
    bool UsesCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
};

}  // namespace engine
