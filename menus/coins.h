#pragma once
// The coin counter of the menus, with its way to the shop (hidden inside the shop itself).

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"

class Coins : public engine::Component {
    ENGINE_COMPONENT(Coins)
public:
    engine::Handle<engine::TextMesh> text;
    std::string shopSceneName = "Shop";
    engine::Handle<engine::GameObject> addButton;

    void OnShop();
    static std::string ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                         const std::string& targetSeparatedString);

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
