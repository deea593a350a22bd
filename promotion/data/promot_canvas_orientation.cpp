/*
 * Compares the form of the screen with the form of the canvas and, when they differ, swaps the
 * canvas's reference sides in a coroutine that spans two frame ends. Both forms are reduced to
 * Portrait or LandscapeLeft, so they can be compared directly. OnEnable checks at once and starts
 * a countdown; when it has run out, Update checks on each frame in which no change is under way.
 * inChangeCanvasOrientation ties the coroutine and Update together. Separately, enabling and
 * disabling the component switch the device to the window's setting and back through the shared
 * manager.
 */
#include "promotion/data/promot_canvas_orientation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "promotion/data/promot_orientation_manager.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

using O = ScreenOrientation;

ENGINE_REGISTER_COMPONENT(PromotCanvasOrientation, "PromotSystem.PromotCanvasOrientation", engine::Component)

namespace {
std::string Num(O o) { return std::to_string(static_cast<int>(o)); }

// Instance makes the manager when there is none yet, so null here means that it was made earlier
// and is gone.
PromotOrientationManager* Manager() {
    PromotOrientationManager* manager = PromotOrientationManager::Instance();
    if (!manager) PromotDebug::LogError("PromotCanvasOrientation: no PromotOrientationManager; the device orientation stays");
    return manager;
}
}  // namespace

// The parts of targetScreenOrientation are visited one by one under flat "target..." names. The
// countdown and the change flag are not visited: they are run-time state that OnEnable sets again.
void PromotCanvasOrientation::VisitFields(engine::FieldVisitor& v) {
    v.Field("showDebugLog", showDebugLog);
    v.Field("portraitStateItems", portraitStateItems);
    v.Field("landscapeStateItems", landscapeStateItems);
    v.Field("detectCanvasOrientation", detectCanvasOrientation);
    v.Field("detectCanvasOrientationDelay", detectCanvasOrientationDelay);
    v.Field("setDeviceOrientation", setDeviceOrientation);
    v.Field("targetOrientation", targetScreenOrientation.orientation);
    v.Field("targetAutorotateToLandscapeRight", targetScreenOrientation.autorotateToLandscapeRight);
    v.Field("targetAutorotateToLandscapeLeft", targetScreenOrientation.autorotateToLandscapeLeft);
    v.Field("targetAutorotateToPortrait", targetScreenOrientation.autorotateToPortrait);
    v.Field("targetAutorotateToPortraitUpsideDown", targetScreenOrientation.autorotateToPortraitUpsideDown);
}

void PromotCanvasOrientation::DebugLog(const std::string& line) const {
    if (showDebugLog) PromotDebug::Log(line);
}

// The search up the parents runs once. lookedUp_ is set even if nothing is found, so a window
// without a scaler does not search again each frame, and a window moved under another canvas later
// keeps its first result.
engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    if (!lookedUp_) {
        lookedUp_ = true;
        scaler_ = engine::Handle<engine::CanvasScaler>(gameObject()->GetComponentInParent<engine::CanvasScaler>());
        root_ = engine::Handle<engine::Transform>(transform()->root());
    }
    return scaler_.Get();
}

O PromotCanvasOrientation::screenDirection() { return PromotOrientationManager::screenDirection(); }
int PromotCanvasOrientation::deviceDirection() { return PromotOrientationManager::deviceDirection(); }

O PromotCanvasOrientation::canvasDirection() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    // Without a scaler the canvas counts as having the screen's form, so callers see no difference
    // between the two.
    if (!scaler) return screenDirection();
    engine::Vector2 size = scaler->referenceResolution();
    return size.x < size.y ? O::Portrait : O::LandscapeLeft;
}

// Starts a change only when the forms differ; otherwise it just writes the debug line. Without a
// scaler it does nothing, and the state objects are then left to Update.
void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    O direction = screenDirection();
    if (direction != canvasDirection()) {
        SetCanvasToOrientation(direction);
        return;
    }
    DebugLog("PromotCanvasOrientation.CheckCanvasOrientation target : " + Num(direction) + ", Canvas : " +
             Num(canvasDirection()) + ", Device : " + std::to_string(deviceDirection()) + ", Delay Left" +
             engine::ToText(detectCanvasOrientationLeft) + ", inchangeing " + (inChangeCanvasOrientation ? "True" : "False") +
             ", Time: " + engine::ToText(engine::Time::realtimeSinceStartup()) + " ");
}

void PromotCanvasOrientation::SetCanvasToOrientation(O target) {
    DebugLog("PromotCanvasOrientation.SetCanvasToOrientation. target : " + Num(target) + ", Canvas : " + Num(canvasDirection()) +
             ", Device : " + std::to_string(deviceDirection()));
    // The change flag is not tested here. Update tests it before it checks, so a direct caller has
    // to do the same to avoid two changes running side by side.
    StartCoroutine(ChangeCanvas(target));
}

engine::Routine PromotCanvasOrientation::ChangeCanvas(O target) {
    DebugLog("PromotCanvasOrientation.SetCanvasOrientation. target:(" + Num(target) + ")");
    // From here until the flag is cleared, Update neither checks the orientation nor touches the
    // state objects.
    inChangeCanvasOrientation = true;
    O direction = ScreenOrientationConfig::ClampScreenDirectionType(target);
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        engine::Vector2 size = scaler->referenceResolution();
        // Sorting the sides first makes the result independent of the current form: 1920 x 1080
        // and 1080 x 1920 both become 1080 x 1920 for Portrait and 1920 x 1080 otherwise. Setting
        // the same form twice therefore changes nothing.
        float smaller = std::min(size.x, size.y), larger = std::max(size.x, size.y);
        scaler->SetReferenceResolution(direction == O::Portrait ? engine::Vector2{smaller, larger} : engine::Vector2{larger, smaller});
    }
    SetScreenStateItems(direction);
    co_await engine::WaitForEndOfFrame();
    // Listeners are called after the first wait, when the new resolution and the state objects are
    // already in place. The flag is still true during the call and is cleared only after a second
    // frame end.
    TriggerOrientationChangeEvent();
    co_await engine::WaitForEndOfFrame();
    inChangeCanvasOrientation = false;
    DebugLog("PromotCanvasOrientation. End SetCanvasOrientation : " + Num(direction));
}

// Expects a reduced direction: any state other than Portrait or LandscapeLeft, LandscapeRight
// included, switches both lists off. Empty handles are skipped, and SetActive is called only on a
// real difference, which keeps the per-frame call from Update cheap.
void PromotCanvasOrientation::SetScreenStateItems(O state) {
    for (auto& item : portraitStateItems)
        if (item && item->activeSelf() != (state == O::Portrait)) item->SetActive(state == O::Portrait);
    for (auto& item : landscapeStateItems)
        if (item && item->activeSelf() != (state == O::LandscapeLeft)) item->SetActive(state == O::LandscapeLeft);
}

void PromotCanvasOrientation::SetScreenStateItems() {
    SetScreenStateItems(rootCanvasScaler() ? canvasDirection() : screenDirection());
}

void PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation() {
    if (!setDeviceOrientation) return;
    // Fetching the manager first matters: when it is made by this call, Instance fills
    // oldInitOrientationConfig before the window's setting is applied, and that is the setting
    // restored on closing.
    if (PromotOrientationManager* manager = Manager()) manager->SetOrientationConfig(targetScreenOrientation);
}

void PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation() {
    if (!setDeviceOrientation) return;
    // Going back needs no manager of its own: none left (the end of a run) means nothing to restore.
    if (PromotOrientationManager* manager = PromotOrientationManager::existing())
        manager->SetOrientationConfig(manager->oldInitOrientationConfig);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    inChangeCanvasOrientation = false;
    // Restarts the countdown each time the window is enabled, replacing the field's initial 0.5.
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    DebugLog("PromotCanvasOrientation.OnEnable detect:" + std::string(detectCanvasOrientation ? "True" : "False") +
             " delay:" + engine::ToText(detectCanvasOrientationDelay));
    ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnDisable() { ChangeDeviceBackToScreenOrientation(); }

void PromotCanvasOrientation::Update() {
    // The countdown must be below zero, not just at zero. With a delay of 1 and frames of 0.4 s it
    // goes 0.6, 0.2, -0.2, and the next Update makes the first check. It then stays negative, so
    // checks go on until the next OnEnable.
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft < 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        std::string canvas = rootCanvasScaler() ? Num(canvasDirection()) : " null Canvas";
        DebugLog(" target : " + Num(screenDirection()) + ", Canvas : " + canvas + ", Device : " +
                 std::to_string(deviceDirection()) + ", Delay Left" + engine::ToText(detectCanvasOrientationLeft) +
                 ", inchangeing " + (inChangeCanvasOrientation ? "True" : "False"));
    }
    // Unscaled time lets the countdown run on while the game is paused through its time scale.
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime();
    // Runs each frame outside a change, so an object in either list that other code switches on or
    // off is put back here.
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty())) SetScreenStateItems();
}

}  // namespace PromotSystem
