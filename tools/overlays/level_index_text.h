#pragma once
// Shows the current level number in a UI text.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/text.h"

class LevelIndexText : public engine::Component {
    ENGINE_COMPONENT(LevelIndexText)
public:
    std::string infoFormat = "NowLevel:{0}";
    engine::Handle<engine::Text> infoText;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("infoFormat", infoFormat);
        v.Field("infoText", infoText);
    }
};
