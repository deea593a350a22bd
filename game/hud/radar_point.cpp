/*
 * Turns world positions into marker poses and keeps a marker within the map's circle.
 * UpdateMapPosition first puts the marker where its car really is, then measures the result in
 * world space; past the radius it pulls the marker back along the same direction and swaps the
 * sprite.
 */
#include "game/hud/radar_point.h"

namespace {
constexpr float kMarkerDepth = -0.1f;

void ShowSprite(engine::Sprite2D* sprite, const std::string& name, int sortingOrder) {
    if (!sprite) return;
    // Setting a sprite rebuilds its mesh: only on a change.
    if (sprite->spriteName() != name) sprite->SetSprite(name);
    if (sprite->sortingOrder() != sortingOrder) sprite->SetSortingOrder(sortingOrder);
}
}  // namespace

engine::Vector3 RadarPoint::MapPosition(engine::Vector3 world, engine::Vector3 center, float mapscale) {
    // The ground plane is x and z, so world z becomes map y and height is dropped.
    return {(world.x - center.x) / mapscale, (world.z - center.z) / mapscale, kMarkerDepth};
}

engine::Quaternion RadarPoint::MarkerTurn(const engine::Transform& car) {
    return engine::Quaternion::Euler(0, 0, -car.eulerAngles().y);
}

void RadarPoint::UpdateMapPosition(engine::Transform* mapParent, engine::Transform* mapcenter, float mapscale,
                                   float mapRange) {
    engine::Transform* marker = radarPoint.Get();
    engine::Transform* car = target.Get();
    if (!marker || !car || !mapParent || !mapcenter) return;
    marker->SetLocalPosition(MapPosition(car->position(), mapcenter->position(), mapscale));
    marker->SetLocalRotation(MarkerTurn(*car));

    // Measured in world space, because the picture's slide moves local positions away from the
    // frame's centre.
    engine::Vector3 centre = mapParent->position();
    engine::Vector2 away{marker->position().x - centre.x, marker->position().y - centre.y};
    float distance = away.Magnitude();
    // A marker on the centre has no direction to a rim (only with a map radius below 0).
    if (distance <= mapRange || distance <= 0) {
        ShowSprite(raderPointSprite.Get(), nomralSpriteName, 0);
        savePostion = marker->localPosition();
        return;
    }
    // With mapRange 0.62 and a marker at (0.93, 0) from the centre, the factor is 2/3 and the rim
    // point is (0.62, 0).
    engine::Vector2 rim = away * (mapRange / distance);
    marker->SetPosition({centre.x + rim.x, centre.y + rim.y, marker->position().z});
    engine::Vector3 local = marker->localPosition();
    // Setting a world position can shift the local depth, so the marker is put back on its plane.
    marker->SetLocalPosition({local.x, local.y, kMarkerDepth});
    ShowSprite(raderPointSprite.Get(), ousideSpriteName, 1);
    savePostion = marker->localPosition();
}
