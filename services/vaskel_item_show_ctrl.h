#pragma once
// Hides its object on most starts and shows it once after a set number of hidden starts.

#include <string>
#include <vector>

#include "engine/core/core.h"

class VaskelItemShowCtrl : public engine::Component {
    ENGINE_COMPONENT(VaskelItemShowCtrl)
public:
    float showChangce = 1;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
