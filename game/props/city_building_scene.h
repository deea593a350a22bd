#pragma once
// Adds the city scene to the game scene. The city goes away with the game scene it was added to,
// so "already there" is judged by what is loaded now (or on its way), never by an earlier level
// of the same run.

#include <string>

#include "engine/core/core.h"

class CityBuildingScene : public engine::Component {
    ENGINE_COMPONENT(CityBuildingScene)
public:
    static constexpr const char* kCitySceneName = "Demo3_Mobile2_CityBuildings";

    // Adds the city unless it is loaded, being loaded, or a city object is alive already.
    static void CheckCityBuilding();
    // The city is loaded now or its load is under way.
    static bool IsCityPresent();

    // Whether a city was present at the last check or start of a city object.
    static inline bool hasbeenLoad = false;

    void Start() override;
};
