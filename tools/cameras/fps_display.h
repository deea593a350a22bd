#pragma once
// A small draggable window with the frame rate, coloured by how good it is.

#include <string>

#include "engine/core/core.h"
#include "engine/render/gui.h"

class FPSDisplay : public engine::Component {
    ENGINE_COMPONENT(FPSDisplay)
public:
    engine::Rect startRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;  // seconds of game time between readings
    int nbDecimal = 1;
    float accum = 0;
    int frames = 0;
    engine::Color color = engine::Color::White();
    std::string sFPS;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine FPS();
    void Reading();
    bool styled_ = false;
    engine::GuiStyle style_;
};
