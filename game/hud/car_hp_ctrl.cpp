/*
 * Turns a health fraction into the length and colour of a bar that shows for a limited time. SetHp
 * starts the display and its countdown, Update re-pins the bar over the car while isShow is true,
 * and EndShow collapses it to zero scale. Without an hpsprite the timing still runs, but nothing
 * is drawn.
 */
#include "game/hud/car_hp_ctrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/hud/in_game_ui.h"
#include "game/level/game_run_ctrl.h"

ENGINE_REGISTER_COMPONENT(CarHpCtrl, "CarHpCtrl", engine::Component, ENGINE_METHOD(CarHpCtrl, EndShow))

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

// The comparisons are strict, so a boundary falls to the lower band: exactly 0.7f gives yellow and
// exactly 0.3f gives red.
bool CarHpCtrl::ColorFor(float length, engine::Color* color) {
    if (length > 0.7f)
        *color = kGreen;
    else if (length > 0.3f)
        *color = kYellow;
    else if (length > 0)
        *color = kRed;
    else
        return false;
    return true;
}

void CarHpCtrl::Start() {
    if (!hpsprite) {
        engine::Log::Warning("CarHpCtrl on '" + name() + "': no hpsprite; the health bar is not drawn");
        return;
    }
    hpsprite->SetColor(kGreen);
}

void CarHpCtrl::SetHp(float hp) {
    if (!std::isfinite(hp)) {
        engine::Log::Error("CarHpCtrl on '" + name() + "': health fraction " + std::to_string(hp) +
                           " is not a number; the bar stays as it is");
        return;
    }
    // Dropping the pending EndShow restarts the countdown: with showTime 2, a second change 1.5 s
    // after the first keeps the bar up until 3.5 s instead of 2 s.
    CancelInvoke("EndShow");
    isShow = true;
    Invoke("EndShow", showTime);
    shownHp = hp;
    if (!hpsprite) return;
    engine::Transform* bar = hpsprite->transform();
    // Only the low end is clamped, since a negative scale would mirror the bar; a fraction above 1
    // draws it longer than normal.
    const float length = std::max(hp, 0.0f);
    bar->SetLocalScale({length, 1, 1});
    engine::Color color;
    if (ColorFor(length, &color)) hpsprite->SetColor(color);
}

void CarHpCtrl::EndShow() {
    isShow = false;
    if (!hpsprite) return;
    hpsprite->transform()->SetLocalScale({0, 0, 0});
    hpsprite->transform()->SetLocalPosition({0, 0, 0});
}

void CarHpCtrl::Update() {
    if (!hpsprite) return;
    engine::Transform* bar = hpsprite->transform();
    if (!isShow) {
        bar->SetLocalScale({0, 0, 0});
        return;
    }
    GameRunCtrl* level = GameRunCtrl::GetSingle();
    if (level && level->ui && target) level->ui->ShowSceneUI(target.Get(), bar, offset);
}

void CarHpCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("offset", offset);
    v.Field("hpsprite", hpsprite);
    v.Field("showTime", showTime);
}
