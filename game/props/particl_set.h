#pragma once
// Puts a particle effect's renderer at a chosen sorting order, so it draws over or under sprites.

#include "engine/core/core.h"

class ParticlSet : public engine::Component {
    ENGINE_COMPONENT(ParticlSet)
public:
    int sortingOrder = 0;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
