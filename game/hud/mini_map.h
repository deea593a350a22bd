#pragma once
// The radar-style mini map: the police marker stays at the centre while the map picture slides
// under it and turns with the police car; each living criminal has a marker on it.

#include <vector>

#include "engine/core/core.h"
#include "game/hud/radar_point.h"

class MiniMap : public engine::Component {
    ENGINE_COMPONENT(MiniMap)
public:
    engine::Handle<engine::Transform> mapcenter;  // found by the name "MapCenter" at start
    float mapscale = 1;                           // world units per map unit
    float mapRange = 0.62f;                       // the map's radius
    engine::Handle<engine::Transform> policeCar;
    engine::Handle<engine::Transform> player;     // the police marker, under map
    engine::Handle<engine::Transform> map;        // the picture
    engine::Handle<engine::Transform> mapParent;  // the turning frame
    engine::Handle<engine::GameObject> othersptite;  // a criminal marker to copy
    // One per living criminal; empty means none is left.
    std::vector<RadarPoint> otherPlayers;
    bool isCanUse = false;
    engine::Vector3 savePostion;
    engine::Vector3 makePositon;

    void AddOtherPlayer(engine::Transform* otherTarget);
    void RemovePlay(engine::Transform* otherTarget);

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
