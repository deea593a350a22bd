#pragma once
// Stands in for the title scene until the menus exist: shows the stored progress and changes
// scenes with the fade, so the frame can be played and photographed.

#include "engine/core/core.h"

class CoverPlaceholder : public engine::Component {
    ENGINE_COMPONENT(CoverPlaceholder)
public:
    std::string nextScene = "Cover";
    float changeSpeed = 1;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnGUI() override;
};
