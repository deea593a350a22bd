#pragma once
// One criminal's marker on the mini map: inside the map it shows the car sprite, beyond the map's
// radius it sits on the rim as a pointer.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"

struct RadarPoint {
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> radarPoint;
    engine::Handle<engine::Sprite2D> raderPointSprite;
    std::string nomralSpriteName = "mapplayer";
    std::string ousideSpriteName = "mapplayerpoint";
    engine::Vector3 savePostion;

    // Places the marker for its criminal: mapParent is the turning frame, mapcenter the world point
    // at the map's centre, mapscale world units per map unit, mapRange the map's radius.
    void UpdateMapPosition(engine::Transform* mapParent, engine::Transform* mapcenter, float mapscale,
                           float mapRange);

    // A map position of a world point: x and z of the offset from the centre, scaled, on the map's
    // plane at z -0.1 (in front of the picture).
    static engine::Vector3 MapPosition(engine::Vector3 world, engine::Vector3 center, float mapscale);
    // The turn of a car's marker, which cancels the map's turn by the car's heading.
    static engine::Quaternion MarkerTurn(const engine::Transform& car);
};
