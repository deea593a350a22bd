#pragma once
// What the services ask of the device: its location zone, language and id.

#include <string>

class DeviceInfo {
public:
    static std::string GetUniqueIdentifier();
    static std::string GetLanguage();
    // Never fails: any problem gives the empty text.
    static std::string GetLocationZoneName();
};
