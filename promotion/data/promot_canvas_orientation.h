#pragma once
// On the root of a promotion window: keeps the canvas's reference resolution tall or wide as the
// screen is, shows the objects meant for that form, raises an event after each change, and can
// ask the orientation manager for the window's own setting while it is open.

#include <vector>

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/ui/canvas_scaler.h"
#include "promotion/data/screen_orientation_config.h"

namespace PromotSystem {

class PromotCanvasOrientation : public engine::Component {
    ENGINE_COMPONENT(PromotCanvasOrientation)
public:
    bool showDebugLog = false;
    engine::Event<> _canvasOrientationChangeEvent;
    std::vector<engine::Handle<engine::GameObject>> portraitStateItems;
    std::vector<engine::Handle<engine::GameObject>> landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    ScreenOrientationConfig targetScreenOrientation;

    engine::CanvasScaler* rootCanvasScaler();
    static ScreenOrientation screenDirection();
    static int deviceDirection();
    ScreenOrientation canvasDirection();
    void CheckCanvasOrientation();
    void SetCanvasToOrientation(ScreenOrientation target);
    void SetScreenStateItems();
    void SetScreenStateItems(ScreenOrientation state);
    void ChangeDeviceToTargetScreenOrientation();
    void ChangeDeviceBackToScreenOrientation();
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine ChangeCanvas(ScreenOrientation target);
    void DebugLog(const std::string& line) const;
    engine::Handle<engine::CanvasScaler> scaler_;
    engine::Handle<engine::Transform> root_;
    bool lookedUp_ = false;
};

}  // namespace PromotSystem
