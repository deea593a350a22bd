/*
 * Forwards device questions to the device bridge; only the location zone lookup catches a
 * std::exception, logging it and answering with empty text.
 */
#include "services/device_info.h"

#include <exception>

#include "engine/core/log.h"
#include "sdk/device/device_bridge.h"

std::string DeviceInfo::GetUniqueIdentifier() { return sdk::device::DeviceBridge::DeviceId(); }
std::string DeviceInfo::GetLanguage() { return sdk::device::DeviceBridge::Language(); }

std::string DeviceInfo::GetLocationZoneName() {
    try {
        return sdk::device::DeviceBridge::LocationZoneName();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetLocal Exption: ") + e.what());
        return "";
    }
}
