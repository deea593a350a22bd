#pragma once
// The fade scene change: a full-screen picture fades in over the current scene, the target scene is
// loaded by name, and the picture fades out over the new one. Timed in real time, so it runs the
// same while the game is slowed or frozen. One change at a time.

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/render/texture.h"

class ChangeScene : public engine::Component {
    ENGINE_COMPONENT(ChangeScene)
public:
    // Ignored while a change runs. Refused, with a logged error, for a speed of 0 or less, an
    // unknown scene or a missing "changer" template, so nothing is left to block later changes.
    static void StartChange(const std::string& scenename, float caddtime);

    std::shared_ptr<engine::Texture> image;
    float nowalpha = 0;
    float addtime = 5;  // opacity change per real second
    bool isOut = true;  // fading to opaque, before the load
    std::string loadName;
    // The scene the last completed change left; back buttons return to it.
    static inline std::string lastSceneName;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    double lastTime = 0;
};
