/*
 * Formats a criminal's card text and exposes its authored fields by name.
 */
#include "game/level/mission_data.h"

#include "game/criminals/criminal_car.h"

std::string MissionData::RetrunInfo() const {
    return "NAME:" + pname + "\nGENDER:" + gender + "\nAGE:" + age + "\n\nDANGER:" + level;
}

// The car handle is not listed, since it is filled in when the criminal spawns.
void MissionData::VisitFields(engine::FieldVisitor& v) {
    v.Field("addcar", addcar);
    v.Field("positionID", positionID);
    v.Field("hp", hp);
    v.Field("pname", pname);
    v.Field("age", age);
    v.Field("level", level);
    v.Field("photoname", photoname);
    v.Field("gender", gender);
}
