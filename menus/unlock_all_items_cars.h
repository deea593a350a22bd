#pragma once
// The garage's unlock-all offer over its cars; after unlocking them it refreshes the garage.

#include "menus/car_select_button.h"
#include "menus/unlock_all_items.h"

class CarSelect;

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<CarSelectButton> {
    ENGINE_COMPONENT(UnlockAllItems_Cars)
public:
    engine::Handle<CarSelect> targetGarage;

    void SetGarage(CarSelect* garage);
    void UnlockAllSuccess() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
