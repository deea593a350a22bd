#pragma once
// One criminal of the mission. Only what the mission and the police car call exists so far: its
// hit points and the police car's ram.

#include "engine/core/core.h"

namespace engine {
struct Collision;
}

class CriminalCar : public engine::Component {
    ENGINE_COMPONENT(CriminalCar)
public:
    float HP = 100;
    float MaxHP = 50;
    int rams = 0;  // rams by the police car so far

    // HP and maximum HP both become 'rhp'.
    void ReSetHp(float rhp);
    // A ram by the police car; so far only counted.
    void HitWithPoliceCar(const engine::Collision& collision);

    void VisitFields(engine::FieldVisitor& v) override;
};
