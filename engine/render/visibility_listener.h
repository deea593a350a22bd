#pragma once
// Components that want to hear when a renderer on their object comes into or leaves the view of
// the cameras derive from this as well as from Component:
//   class TrafficCar : public engine::Component, public engine::VisibilityListener { ... };
// The calls come every frame, drawn or headless, after LateUpdate.

namespace engine {

class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    // Seen by some camera this frame and not the last (or since it was enabled).
    virtual void OnBecameVisible() {}
    // Seen by no camera this frame, or its renderer was disabled, after being visible.
    virtual void OnBecameInvisible() {}
    // Once for each camera that sees one of the object's renderers this frame.
    virtual void OnWillRenderObject() {}
};

}  // namespace engine
