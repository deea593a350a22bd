#pragma once
// Records the ids of completed levels on the device and decides when the rate-me prompt is due:
// after every few newly completed levels, a limited number of times per run, never once the
// player has rated or declined for good. A long-lived singleton made from the template
// "RatemeLevelHandler" (a bare handler with the defaults when there is none).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"

class RatemeLevelHandler : public engine::Component {
    ENGINE_COMPONENT(RatemeLevelHandler)
public:
    static constexpr const char* kTemplateName = "RatemeLevelHandler";
    static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
    static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
    static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    std::vector<std::string> preLevelIds;
    std::vector<std::string> nowLevelIds;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    static RatemeLevelHandler* GetInstance();
    static RatemeLevelHandler* Instance() { return GetInstance(); }
    static RatemeLevelHandler* UnSafeInstance();

    void CompleteLevel(const std::string& levelId, std::function<void()> onClose);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck(std::function<void()> callback);
    void ShowRatemeDialog();
    void OnRatemeDialogClose();

    void CheckLevelTrigger();
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    static void ResetPlayerPrefs();
    static int PlayedLevelCount();

    static std::string List2String(const std::vector<std::string>& list);
    static std::vector<std::string> String2Array(const std::string& text);
    static void String2List(std::vector<std::string>& list, const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void OnSceneLoaded();
    static bool IsDisabled();
};
