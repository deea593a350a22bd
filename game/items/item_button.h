#pragma once
// An item's HUD button: its count from the item store and a cool-down after each use. The shade
// that shows the cool-down comes with the items.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"

class ItemButton : public engine::Component {
    ENGINE_COMPONENT(ItemButton)
public:
    std::string itemname;  // "Boost", "Oil" or "Emp"
    engine::Handle<engine::TextMesh> numbertext;
    engine::Handle<engine::GameObject> unlimitFlag;
    float cdTime = 5;
    bool isInCDWait = false;
    int preShowNumber = -1;

    // Not cooling down and an item to spend.
    bool isCanUse() const { return !isInCDWait && HaveEnoughtItemCount(); }
    bool HaveEnoughtItemCount() const;
    void UseItem();
    void SetNumber();
    void SetNumber(int number);
    void CDOver() { isInCDWait = false; }

    void VisitFields(engine::FieldVisitor& v) override;
};
