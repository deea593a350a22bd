/*
 * Projects the police car and the listed criminals from world space onto a small map. Start finds
 * the world point that serves as the map's origin and only then lets Update do its work. Update
 * places the police marker, slides and turns the picture to suit, and has each RadarPoint place
 * itself last. AddOtherPlayer and RemovePlay keep the list that Update walks.
 */
#include "game/hud/mini_map.h"

#include <algorithm>

#include "engine/scene/resources.h"

ENGINE_REGISTER_COMPONENT(MiniMap, "MiniMap", engine::Component)

void MiniMap::Start() {
    if (engine::GameObject* centre = engine::GameObject::Find("MapCenter")) mapcenter = centre->transform();
    if (!mapcenter) {
        engine::Log::Warning("MiniMap on '" + name() + "': no object named \"MapCenter\" in the scene; the map stays still");
        return;
    }
    // MapPosition divides by mapscale: zero would give no finite position, and a negative value
    // would mirror the map.
    if (mapscale <= 0) {
        engine::Log::Error("MiniMap on '" + name() + "': mapscale must be above 0; the map stays still");
        return;
    }
    isCanUse = true;
}

void MiniMap::Update() {
    if (!isCanUse || !mapcenter || !policeCar) return;
    const engine::Vector3 centre = mapcenter->position();
    // With the centre at (100, 0, 50), mapscale 200 and the car at (300, 0, 150), the marker lands
    // at (1, 0.5, -0.1).
    engine::Vector3 marker = RadarPoint::MapPosition(policeCar->position(), centre, mapscale);
    if (player) {
        player->SetLocalPosition(marker);
        player->SetLocalRotation(RadarPoint::MarkerTurn(*policeCar));
    }
    savePostion = marker;
    // The picture slides opposite to the police marker, which so stays at the frame's centre.
    if (map) map->SetLocalPosition({-marker.x, -marker.y, map->localPosition().z});
    if (mapParent) {
        engine::Quaternion heading = engine::Quaternion::Euler(0, 0, policeCar->eulerAngles().y);
        // deltaTime serves as the fraction of the remaining turn: at 0.02 s a gap of 90 degrees
        // closes by 1.8, so the frame trails the car's heading smoothly.
        mapParent->SetLocalRotation(
            engine::Quaternion::Slerp(mapParent->localRotation(), heading, engine::Time::deltaTime()));
    }
    // The points compare world positions, which the slide and turn above have just changed, so
    // they go last.
    for (RadarPoint& point : otherPlayers) point.UpdateMapPosition(mapParent.Get(), mapcenter.Get(), mapscale, mapRange);
}

void MiniMap::AddOtherPlayer(engine::Transform* otherTarget) {
    if (!otherTarget) {
        engine::Log::Error("MiniMap::AddOtherPlayer: no criminal given; no marker made");
        return;
    }
    RadarPoint point;
    point.target = otherTarget;
    if (!othersptite) {
        // Still listed: the list is what tells the level that a criminal is left.
        engine::Log::Error("MiniMap on '" + name() + "': no othersptite to copy; '" + otherTarget->gameObject()->name() +
                           "' has no marker");
    } else if (engine::GameObject* copy = engine::Instantiate(othersptite.Get(), map.Get())) {
        copy->SetActive(true);
        copy->transform()->SetLocalScale({1, 1, 1});
        point.radarPoint = copy->transform();
        point.raderPointSprite = copy->GetComponent<engine::Sprite2D>();
        makePositon = copy->transform()->localPosition();
    }
    otherPlayers.push_back(point);
}

void MiniMap::RemovePlay(engine::Transform* otherTarget) {
    auto it = std::find_if(otherPlayers.begin(), otherPlayers.end(),
                           [otherTarget](const RadarPoint& p) { return p.target.Get() == otherTarget; });
    if (it == otherPlayers.end()) return;
    // A point made without a template has no marker object, only its entry in the list.
    if (it->radarPoint) engine::Destroy(it->radarPoint->gameObject());
    otherPlayers.erase(it);
}

void MiniMap::VisitFields(engine::FieldVisitor& v) {
    v.Field("mapcenter", mapcenter);
    v.Field("mapscale", mapscale);
    v.Field("mapRange", mapRange);
    v.Field("policeCar", policeCar);
    v.Field("player", player);
    v.Field("map", map);
    v.Field("mapParent", mapParent);
    v.Field("othersptite", othersptite);
}
