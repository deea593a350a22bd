#pragma once
// The item counts of the menus, an unlimited mark in place of a count, and the way to the shop's
// items panel.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"

class ItemsInfo : public engine::Component {
    ENGINE_COMPONENT(ItemsInfo)
public:
    engine::Handle<engine::TextMesh> boost, oil, emp;
    engine::Handle<engine::GameObject> boostUnlimit, oilUnlimit, empUnlimit;

    void OnShop();
    static void FreshItem(const std::string& itemname, engine::TextMesh* itemText, engine::GameObject* itemUnlimitFlag);

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
