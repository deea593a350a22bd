#pragma once
// One criminal of a mission: its car template, spawn point and HP, and the texts of its card.

#include <string>

#include "engine/core/core.h"

class CriminalCar;

struct MissionData {
    std::string addcar;  // name of the criminal car's template in the resources
    int positionID = 0;  // index into the traffic manager's spawn points
    float hp = 0;
    engine::Handle<CriminalCar> car;  // the spawned car, set by MissionCtrl::Init
    std::string pname = "ALEX";
    std::string age = "40";
    std::string level = "10";
    std::string photoname = "p0";
    std::string gender = "male";

    std::string RetrunInfo() const;

    void VisitFields(engine::FieldVisitor& v);
};
