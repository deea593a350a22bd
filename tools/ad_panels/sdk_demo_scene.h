#pragma once
// The app-services test panel: scene loads, interstitials with and without a position, the
// rate-me flow, analytics hits, the time scale, wiping the preferences and the offer wall's
// reward tip. A marker follows the last click, moving in game time, so a frozen scale shows.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "promotion/net/interstitial_ad_position.h"
#include "ui/drop_down_item.h"

class SDKDemoScene : public engine::Component {
    ENGINE_COMPONENT(SDKDemoScene)
public:
    static constexpr const char* kWipedQuestion = "Has Delete all playerprefs data. quit to restart now";

    engine::Handle<engine::RectTransform> dot;
    float speed = 30;
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition;
    static inline int count = 0;
    engine::Handle<engine::InputField> levelInputField;
    engine::Handle<engine::Text> timeScaleText;
    engine::Handle<engine::InputField> levelIndexInputField;
    PromotSystem::InterstitialAdPosition adPosition = PromotSystem::InterstitialAdPosition::SplashScreen;
    engine::Handle<Lumisk::Widget::DropDownItem> adPositionDownItem;

    void ShowAd();
    void OnAdPositionChange(Lumisk::Widget::DropDownItem* item);
    void ShowAdByPosition();
    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(const std::string& name);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    void DeleteAllPlayerPrefs();
    void OnOfferWallReward(int totalReward);

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
