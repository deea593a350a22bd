/*
 * Adds up the unbroken real time during which the row's check points are on screen, and stops once
 * the required duration is reached. Update tests the points each frame through the canvas and
 * camera found by CheckItems; a reset sets the time back to zero, so that the next impression has
 * to be earned again.
 */
#include "promotion/views/promot_in_screen_checker.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotInScreenChecker, "PromotSystem.PromotInScreenChecker", engine::Component)

void PromotInScreenChecker::VisitFields(engine::FieldVisitor& v) {
    v.Field("uiCamera", uiCamera);
    v.Field("requireInScreenDuration", requireInScreenDuration);
    v.Field("checkPointList", checkPointList);
}

void PromotInScreenChecker::ResetCheckInScreen(PromotInScreenChecker* inScreenChecker) {
    if (inScreenChecker && !inScreenChecker->checkPointList.empty()) inScreenChecker->currentInScreenDuration = 0;
}

void PromotInScreenChecker::CheckItems() {
    if (!parentCanvas) parentCanvas = engine::Handle<engine::Canvas>(gameObject()->GetComponentInParent<engine::Canvas>());
    if (uiCamera) return;
    // An overlay canvas gets no camera here: uiCamera stays empty, and the canvas alone lets
    // CheckInScreen go on. Other canvases use their own camera, then the main one.
    const bool overlay = parentCanvas && parentCanvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    if (parentCanvas && !overlay) uiCamera = engine::Handle<engine::Camera>(parentCanvas->worldCamera());
    if (!overlay && !uiCamera) uiCamera = engine::Handle<engine::Camera>(engine::Camera::main());
}

void PromotInScreenChecker::ResetItems() {
    parentCanvas = {};
    uiCamera = {};
    currentInScreenDuration = 0;
}

bool PromotInScreenChecker::CheckInScreen() {
    if (!parentCanvas && !uiCamera) CheckItems();
    if (!parentCanvas && !uiCamera) return false;
    for (const auto& point : checkPointList)
        if (!CheckInScreen(point.Get())) return false;
    return true;
}

bool PromotInScreenChecker::CheckInScreen(const engine::Transform* point) {
    // An empty entry in the list counts as off screen, so it keeps the whole row from being seen.
    if (!point) return false;
    screenPoint = engine::RectTransformUtility::WorldToScreenPoint(uiCamera.Get(), point->position());
    screenSize = engine::Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    return CheckInScreen(screenPoint.x, screenSize.x) && CheckInScreen(screenPoint.y, screenSize.y);
}

void PromotInScreenChecker::Update() {
    // Once reached, the result holds even if the row scrolls away. With 0.5 s frames and a 2 s
    // requirement, four good frames in a row are needed; a miss after three starts again from 0.
    if (hasDisplayedInScreen()) return;
    preCheckInScreenState = CheckInScreen();
    if (preCheckInScreenState)
        currentInScreenDuration += engine::Time::unscaledDeltaTime();
    else
        currentInScreenDuration = 0;
}

}  // namespace PromotSystem
