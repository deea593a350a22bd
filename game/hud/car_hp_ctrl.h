#pragma once
// A car's floating health bar. So far it only shows and remembers the fraction it was given.

#include "engine/core/core.h"

class CarHpCtrl : public engine::Component {
    ENGINE_COMPONENT(CarHpCtrl)
public:
    bool isShow = false;
    float showTime = 2;
    float shownHp = 1;  // the last fraction shown

    void SetHp(float hp);

    void VisitFields(engine::FieldVisitor& v) override;
};
