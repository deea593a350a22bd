/*
 * Counts delayTime down in Update and calls LoadTarget when it runs out; Start handles a negative
 * delay, while a delay of 0 loads on the first Update.
 */
#include "game/props/load_target_scene.h"

#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(LoadTargetScene, "LoadTargetScene", engine::Component,
                          ENGINE_METHOD(LoadTargetScene, LoadTarget))

void LoadTargetScene::LoadTarget() {
    // Disabling the component and making the delay negative keep Update from asking again, so a
    // failed load is logged but not retried.
    SetEnabled(false);
    delayTime = -1;
    if (!engine::SceneManager::LoadScene(targetScene))
        engine::Log::Error("LoadTargetScene on \"" + name() + "\": scene \"" + targetScene + "\" could not be loaded");
}

void LoadTargetScene::Start() {
    if (delayTime < 0) LoadTarget();
}

void LoadTargetScene::Update() {
    if (delayTime < 0) return;
    delayTime -= engine::Time::deltaTime();
    if (delayTime <= 0) LoadTarget();
}

void LoadTargetScene::VisitFields(engine::FieldVisitor& v) {
    v.Field("delayTime", delayTime);
    v.Field("targetScene", targetScene);
}
