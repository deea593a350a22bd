#pragma once
// A blob shadow under its parent car: flat at a fixed height, turned with the car's heading, and
// fading out as the car rises one unit above 'zeroy'.

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"

class Shadow : public engine::Component {
    ENGINE_COMPONENT(Shadow)
public:
    float oldy = -0.7752963f;
    float zeroy = 0;
    engine::Handle<engine::Sprite2D> shadow;

    // The shadow's darkness for a car at 'carHeight'.
    float AlphaAt(float carHeight) const;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
