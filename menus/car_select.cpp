#include "menus/car_select.h"

#include "app/change_scene.h"
#include "app/main_store.h"

ENGINE_REGISTER_COMPONENT(CarSelect, "CarSelect", engine::Component, ENGINE_METHOD(CarSelect, OnNext),
                          ENGINE_METHOD(CarSelect, OnBack), ENGINE_METHOD(CarSelect, OnShop))

void CarSelect::OnNext() {
    Main::Sington()->SetNowCar();
    ChangeScene::StartChange("LevelSelect", 1);
}

void CarSelect::OnBack() { ChangeScene::StartChange("Cover", 1); }

void CarSelect::OnShop() { ChangeScene::StartChange("Shop", 1); }
