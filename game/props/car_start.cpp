/*
 * Looks for the controller once, at start, on its own object, and logs an error if there is none.
 */
#include "game/props/car_start.h"

#include "engine/vehicle/vehicle_controller.h"

ENGINE_REGISTER_COMPONENT(CarStart, "CarStart", engine::Component)

void CarStart::Start() {
    if (auto* vehicle = GetComponent<engine::VehicleController>())
        vehicle->StartEngine();
    else
        engine::Log::Error("CarStart on \"" + name() + "\": no vehicle controller");
}
