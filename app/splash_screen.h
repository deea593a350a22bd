#pragma once
// The entry of the program, in the scene at build index 0: brings up the ad facade and the
// more-games list, plays the logos while the title loads held back, then shows the more-games
// list over the splash (never on the first launch) or lets the title appear and asks for the
// splash interstitial.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}

class SplashScreen : public engine::Component {
    ENGINE_COMPONENT(SplashScreen)
public:
    struct SplashImage {
        std::shared_ptr<engine::Sprite> splashSprite;
        engine::Color initColor{0, 0, 0, 0};
        engine::Color showColor{1, 1, 1, 1};
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;  // 0 or less: no fade-out
        engine::Color hideColor{0, 0, 0, 0};
        bool useScale = false;
        void VisitFields(engine::FieldVisitor& v);
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    engine::Handle<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::AsyncOperation> async;
    bool hasFinishLogo = false;

    // Only the stored integer 1 counts as started before.
    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool value);

    void ShowLogo(std::function<void()> _callBack);
    static engine::GameObject* CopyObj(engine::GameObject* item, engine::Transform* parent);
    void Load_Scene();
    engine::Routine LoadScene();
    void CheckShowAd(bool ignoreMoreGameList);
    // Ends the wait for the logos early; for a binding in the scene.
    void ChangeScene() { hasFinishLogo = true; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void LetSceneAppear();
    // A scene the build list does not hold is logged; true when it may be loaded.
    bool InBuild(const std::string& sceneName, const char* field) const;
};
