#pragma once
// Decides that a row has really been seen: all its check points stayed on screen for 2 s of real
// time without a break. A row without check points counts as seen at once.

#include <vector>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace PromotSystem {

class PromotInScreenChecker : public engine::Component {
    ENGINE_COMPONENT(PromotInScreenChecker)
public:
    engine::Handle<engine::Canvas> parentCanvas;
    engine::Handle<engine::Camera> uiCamera;
    bool preCheckInScreenState = false;
    float requireInScreenDuration = 2;
    float currentInScreenDuration = 0;
    std::vector<engine::Handle<engine::Transform>> checkPointList;
    engine::Vector2 screenPoint;
    engine::Vector2 screenSize;

    bool hasDisplayedInScreen() const { return checkPointList.empty() || currentInScreenDuration >= requireInScreenDuration; }
    static void ResetCheckInScreen(PromotInScreenChecker* inScreenChecker);
    static bool HasDisplayedInScreen(const PromotInScreenChecker* inScreenChecker) {
        return !inScreenChecker || inScreenChecker->hasDisplayedInScreen();
    }

    void CheckItems();
    void ResetItems();
    bool CheckInScreen();
    bool CheckInScreen(const engine::Transform* point);
    // Strictly inside: a point on the edge is off screen.
    static bool CheckInScreen(float pos, float sizeRange) { return pos > 0 && pos < sizeRange; }

    void Start() override { CheckItems(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace PromotSystem
