/*
 * Supplies the garage's cars to the unlock-all offer and follows a bulk unlock with a garage
 * refresh.
 */
#include "menus/unlock_all_items_cars.h"

#include "menus/car_select.h"

ENGINE_REGISTER_COMPONENT(UnlockAllItems_Cars, "UnlockAllItems_Cars", AnalyticsEvent)

void UnlockAllItems_Cars::VisitFields(engine::FieldVisitor& v) {
    UnlockAllItems_LimitGood<CarSelectButton>::VisitFields(v);
    v.Field("targetGarage", targetGarage);
}

void UnlockAllItems_Cars::SetGarage(CarSelect* garage) {
    targetGarage = garage;
    std::vector<engine::Handle<CarSelectButton>> cars;
    // No garage leaves the list empty, which hides the offer.
    if (garage)
        for (const auto& car : garage->carLists) cars.push_back(car);
    SetDatas(std::move(cars));
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    // Unlocks first, so Fresh sees the new state.
    UnlockAllItems_LimitGood<CarSelectButton>::UnlockAllSuccess();
    if (targetGarage) targetGarage->Fresh();
}
