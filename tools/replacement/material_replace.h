#pragma once
// Switches a part of the city between day and night: materials swapped in pairs (the day and the
// night list are paired by index) on the renderers found under a root, point lights on at night.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

class MaterialReplace : public engine::Component {
    ENGINE_COMPONENT(MaterialReplace)
public:
    std::vector<std::shared_ptr<engine::Material>> nightMaterialList;
    std::vector<std::shared_ptr<engine::Material>> dayMaterialList;
    std::vector<engine::Handle<engine::MeshRenderer>> mapRendererList;
    std::vector<engine::Handle<engine::Light>> mapPointLightList;
    engine::Handle<engine::GameObject> root;
    std::string parentKeyStr;

    void SearchChildrenTargetType();
    void SearchChildrenPointLightTargetType();
    void ChangeToDay() { ChangeTimeType(true); }
    void ChangeToNight() { ChangeTimeType(false); }
    void TogglePointLightOn() { TogglePointLights(true); }
    void TogglePointLightOff() { TogglePointLights(false); }
    void ChangeTimeType(bool changeToDayTime);
    void TogglePointLights(bool on);
    void VisitFields(engine::FieldVisitor& v) override;
};
