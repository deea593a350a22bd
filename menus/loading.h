#pragma once
// The loading scene into a level: after a short wait it adds the city and loads the game scene,
// while a spinner turns.

#include <string>

#include "engine/core/core.h"

class Loading : public engine::Component {
    ENGINE_COMPONENT(Loading)
public:
    engine::Handle<engine::Transform> loader;  // the spinner
    bool useAsync = true;
    float loadDelayTime = 1;
    std::string loadScene = "Demo3_Mobile2";

    void Start() override;
    void Update() override;
    void Load();

    void VisitFields(engine::FieldVisitor& v) override;
};
