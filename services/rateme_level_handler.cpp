/*
 * Keeps two comma-joined id lists and a prompt count in the player prefs and derives from them
 * whether a prompt is due. Completing a new level extends the now list and refreshes
 * canShowDialgoNow; showing a prompt copies the now list over the pre list, so counting starts
 * afresh. The prompt comes either straight after CompleteLevel or at a scene load, by
 * onlyShowDiaglogAfterGameCompleteMenu. The caller's close callback waits in onCloseCallBack and
 * is run by OnRatemeDialogClose, which paths without a dialog must reach too.
 */
#include "services/rateme_level_handler.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/guarded.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/resources.h"
#include "services/app_infos.h"
#include "services/message_box.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(RatemeLevelHandler, "RatemeLevelHandler", engine::Component,
                          ENGINE_METHOD(RatemeLevelHandler, ShowRatemeDialog),
                          ENGINE_METHOD(RatemeLevelHandler, OnRatemeDialogClose))

namespace {
engine::Handle<RatemeLevelHandler>& Current() {
    static engine::Handle<RatemeLevelHandler> current;
    return current;
}
// The constant exists so that AddHook runs during static initialization. The hook empties the
// handle at engine shutdown, because the function's static lives on after the loop has ended.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Current() = {}; });

std::string Joined(const std::vector<std::string>& list) { return "[" + RatemeLevelHandler::List2String(list) + "]"; }
}  // namespace

void RatemeLevelHandler::VisitFields(engine::FieldVisitor& v) {
    v.Field("showRatemeLevelInterval", showRatemeLevelInterval);
    v.Field("countLevelOnlyCurrentPlay", countLevelOnlyCurrentPlay);
    v.Field("showRatemeCountLimit", showRatemeCountLimit);
    v.Field("countLimitOnlyCurrentPlay", countLimitOnlyCurrentPlay);
    v.Field("hasTwoLevel", hasTwoLevel);
    v.Field("onlyShowDiaglogAfterGameCompleteMenu", onlyShowDiaglogAfterGameCompleteMenu);
}

RatemeLevelHandler* RatemeLevelHandler::UnSafeInstance() { return Current().Get(); }

// Relies on Awake having run by the end, since that is what registers the component in Current();
// the handle, not go, is what gets returned.
RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (Current()) return Current().Get();
    engine::GameObject* go = nullptr;
    if (engine::Resources::Exists(kTemplateName)) {
        if (auto original = engine::Resources::Load(kTemplateName)) go = engine::Instantiate(*original);
    }
    if (go && !go->GetComponent<RatemeLevelHandler>()) {
        engine::Log::Error(std::string("RatemeLevelHandler: the \"") + kTemplateName +
                           "\" template holds no RatemeLevelHandler; a bare one is made");
        engine::DestroyImmediate(go);
        go = nullptr;
    }
    if (!go) {
        if (!engine::Resources::Exists(kTemplateName))
            engine::Log::Warning(std::string("RatemeLevelHandler: no template \"") + kTemplateName +
                                 "\" in the resources; a bare handler with the defaults is made");
        go = engine::GameObject::Create(kTemplateName);
        go->AddComponent<RatemeLevelHandler>();
    }
    go->SetName(kTemplateName);
    return Current().Get();
}

void RatemeLevelHandler::Awake() {
    if (Current() && Current().Get() != this) {
        // A second handler removes its whole object and returns before touching the prefs, so the
        // first one's count and lists stay as they are.
        engine::Destroy(gameObject());
        return;
    }
    Current() = engine::Handle<RatemeLevelHandler>(this);
    engine::DontDestroyOnLoad(gameObject());
    engine::SceneManager::sceneLoaded.Add(this, [this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
    // Both resets come before CheckLevelTrigger, which reads the stored values. Copying now to pre
    // stops levels of earlier runs from counting towards the interval; zeroing the count gives
    // each run its full limit.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        engine::PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, 0);
        engine::Log::Info("Rest Reteme Count Limit : " +
                          std::to_string(engine::PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0)));
    }
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnDestroy() {
    // A duplicate being destroyed must leave the surviving handler registered.
    if (Current().Get() == this) Current() = {};
}

bool RatemeLevelHandler::IsDisabled() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->IsRatemeDisabled();
}

void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, engine::PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    String2List(preLevelIds, engine::PlayerPrefs::GetString(preLevelPrefsKey, ""));
    const int shown = engine::PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0);
    const bool disabled = IsDisabled();
    engine::Log::Info("Rateme now levels: " + Joined(nowLevelIds) + " pre levels: " + Joined(preLevelIds) +
                      " shown: " + std::to_string(shown) + "/" + std::to_string(showRatemeCountLimit) +
                      " disabled: " + (disabled ? "true" : "false"));
    // Due when enough new ids came since the last prompt and the count is below the limit. With
    // interval 3 and limit 2, two pre ids and five now ids give 5 >= 2 + 3, and one prompt shown
    // gives 1 < 2, so it is due. A negative interval counts as 0.
    canShowDialgoNow = nowLevelIds.size() >= preLevelIds.size() + static_cast<std::size_t>(std::max(0, showRatemeLevelInterval)) &&
                       shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::UpdatePreLevel() {
    engine::PlayerPrefs::SetString(preLevelPrefsKey, engine::PlayerPrefs::GetString(nowLevelPrefsKey, ""));
}

void RatemeLevelHandler::AddShowRateMe() {
    engine::PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, engine::PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

// The two writes must come first: CheckLevelTrigger reads them back, and with pre equal to now an
// interval above 0 turns canShowDialgoNow off until new levels are completed.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::ResetPlayerPrefs() {
    engine::PlayerPrefs::DeleteKey(nowShowRatemeCountPrefsKey);
    engine::PlayerPrefs::DeleteKey(preLevelPrefsKey);
    engine::PlayerPrefs::DeleteKey(nowLevelPrefsKey);
}

int RatemeLevelHandler::PlayedLevelCount() {
    std::vector<std::string> ids;
    String2List(ids, engine::PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    return static_cast<int>(ids.size());
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> onClose) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before either branch, because both end up taking it from here. With the flag below
    // off it runs at once, and a due prompt waits for the next scene load.
    onCloseCallBack = std::move(onClose);
    if (onlyShowDiaglogAfterGameCompleteMenu)
        ShowRatemeDialogWithCheck(onCloseCallBack);
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    // The stored list may have changed under another handler of an earlier run.
    String2List(nowLevelIds, engine::PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    // Replaying a level adds nothing, and canShowDialgoNow keeps its earlier value.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::Log::Info(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    engine::PlayerPrefs::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck(std::function<void()>) {
    engine::Log::Info(std::string("ShowRateMeDialogWithCheck : ") + (sceneChangeFlagWhileDelay ? "true" : "false") +
                      " canShowDialgoNow : " + (canShowDialgoNow ? "true" : "false") + " --> Time :" +
                      engine::Format("{0}", engine::Time::time()));
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow)
        ShowRatemeDialog();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Counted before the dialog is asked for, so an attempt that fails to show one uses up part of
    // the limit too.
    OnShowRateMe();
    // The dialog may outlast this component, so its buttons hold a handle, which tests false once
    // the component is gone, instead of a raw this.
    engine::Handle<RatemeLevelHandler> self(this);
    auto close = [self] {
        if (self) self->OnRatemeDialogClose();
    };
    bool shown;
    if (hasTwoLevel) {
        const std::string product = engine::Application::productName();
        shown = MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); }, "No",
            [close] {
                close();
                MessageBox::CloseCurrent();
            });
    } else {
        shown = MessageBox::ShowYesNoDialog(
            "Would you like to rate us?", "Yes",
            [close] {
                close();
                if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
                MessageBox::CloseCurrent();
            },
            "No",
            [close] {
                close();
                MessageBox::CloseCurrent();
            });
    }
    // Without a dialog nothing would ever close the prompt: the caller's buttons would stay away.
    if (!shown) OnRatemeDialogClose();
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::Log::Info("OnRatemeDialogClose : " + engine::Format("{0}", engine::Time::time()));
    if (!onCloseCallBack) return;
    // Emptied before the call, so a second close finds nothing to run and a callback that sets a
    // new one does not lose it.
    auto callback = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    engine::Guarded("RatemeLevelHandler.OnRatemeDialogClose", this, callback);
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Keeps ShowRatemeDialogWithCheck from prompting until the next completed level clears the
    // flag.
    sceneChangeFlagWhileDelay = true;
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return out;
}

// Splitting keeps empty parts: a,,b gives three and empty text gives one empty part. Ids must hold
// no comma, since a,b would come back as two.
std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Empty text must mean no ids, not one empty id, or the counts in CheckLevelTrigger would be one
// too high. Only the first part is checked.
void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
    list = String2Array(text);
    if (!list.empty() && list.front().empty()) list.erase(list.begin());
}
