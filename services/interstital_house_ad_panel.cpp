/*
 * Shows and hides a new-games panel and reports what the player does with it. The static Show
 * finds the panel that last ran Awake and passes the request to ShowNewGamesPanel, which either
 * opens the more-games list or activates itemRoot with the objects that fit. A close hides
 * itemRoot and then runs the callback stored at the last showing. Visibility changes go through
 * ToggleOjectActive, and initHide keeps Start from hiding a panel that was opened earlier.
 */
#include "services/interstital_house_ad_panel.h"

#include "engine/core/format.h"
#include "engine/core/guarded.h"
#include "sdk/device/device_bridge.h"
#include "services/more_game_button.h"
#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(InterstitalHouseAdPanel, "InterstitalHouseAdPanel", AnalyticsEvent,
                          ENGINE_METHOD(InterstitalHouseAdPanel, OnClickNewGame),
                          ENGINE_METHOD(InterstitalHouseAdPanel, CloseNewGamesPanel))
ENGINE_REGISTER_COMPONENT(InterstitalHouseAdPanelButton, "InterstitalHouseAdPanelButton", engine::Component)

namespace {
// The registered panel is held in a function-local static, created on first use, so no start-up
// order between source files matters.
engine::Handle<InterstitalHouseAdPanel>& Last() {
    static engine::Handle<InterstitalHouseAdPanel> last;
    return last;
}
std::string GameTime() { return engine::Format("{0}", engine::Time::time()); }
}  // namespace

void InterstitalHouseAdPanel::VisitFields(engine::FieldVisitor& v) {
    AnalyticsEvent::VisitFields(v);
    v.Field("itemRoot", itemRoot);
    v.Field("newGamePanelImage", newGamePanelImage);
    v.Field("setNativeSize", setNativeSize);
    // The sprite is visited as a text reference. It is resolved again only if the visitor changed
    // that text, so a visitor that merely reads leaves the current sprite alone.
    std::string reference = engine::Sprites::Reference(newGamePanelImageSprite), before = reference;
    v.Field("newGamePanelImageSprite", reference);
    if (reference != before) newGamePanelImageSprite = engine::Sprites::Resolve(reference);
    v.Field("newGamePanelGameLink", newGamePanelGameLink);
    v.Field("newGameReadyItems", newGameReadyItems);
    v.Field("newGameNoReadyItems", newGameNoReadyItems);
    v.Field("initHide", initHide);
}

InterstitalHouseAdPanel* InterstitalHouseAdPanel::instance() { return Last().Get(); }

void InterstitalHouseAdPanel::Awake() { Last() = engine::Handle<InterstitalHouseAdPanel>(this); }

void InterstitalHouseAdPanel::OnDestroy() {
    // Clears the entry only if it is this panel's own; a panel that registered later stays
    // reachable.
    if (Last().Get() == this) Last() = {};
}

void InterstitalHouseAdPanel::Start() {
    // Cleared by any earlier showing, toggle or close, whose result must stand.
    if (!initHide) return;
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), false);
}

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance();
    if (!panel) {
        engine::Log::Error("Null InterstitalHouseAdPanel" + GameTime());
        return;
    }
    // An empty keyword keeps the one the panel already has.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
    // Replaces the callback of an earlier showing, also with an empty one.
    onCloseCallback = std::move(actionAfterClose);
    const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready && newGamePanelImage) {
        newGamePanelImage->SetSprite(newGamePanelImageSprite);
        if (setNativeSize) newGamePanelImage->SetNativeSize();
    }
    // The list takes the panel's place: this returns before any of the panel's objects are
    // touched.
    if (!ready && showMoreGamesWhileNoReady) {
        MoreGameButton::OpenMoreGames(showPublisherPage, SDKManager::MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    // The two lists get opposite states, so ready and not-ready objects are not left active
    // together.
    ToggleOjectActive(&newGameReadyItems, ready);
    ToggleOjectActive(&newGameNoReadyItems, !ready);
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), true);
    // The parts are joined without separators: keyword "menu", not ready and no link gives
    // "menuready:FalseGameLink:".
    if (sendAnalyticsEvnet)
        LogItemClickEvent("HouseAdNewsPanel", analyticsKeyWord + "ready:" + (ready ? "True" : "False") + "GameLink:" +
                                                  newGamePanelGameLink);
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), flag);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    // Logged before the link is checked, so a tap with an empty link is counted too.
    if (sendAnalyticsEvnet) LogItemClickEvent("HouseAdNewsPanel", analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    if (newGamePanelGameLink.empty()) {
        engine::Log::Info("New Game Panel Game Link : is empty . Should not have this event --> Time " + GameTime());
        return;
    }
    engine::Log::Info("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + GameTime());
    sdk::device::DeviceBridge::OpenLink(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    ToggleOjectActive(itemRoot.Get(), false);
    // Runs after the panel is hidden, so a callback that shows it again is not undone here.
    if (onCloseCallback) engine::Guarded("InterstitalHouseAdPanel.onCloseCallback", this, onCloseCallback);
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    // Ignores a null object and skips SetActive when the state is already right.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>* items, bool flag) {
    if (!items) return;
    for (const auto& item : *items) ToggleOjectActive(item.Get(), flag);
}

void InterstitalHouseAdPanelButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("analyticsKeyWord", analyticsKeyWord);
    v.Field("showMoreGamesWhileNoReady", showMoreGamesWhileNoReady);
    v.Field("showPublisherPage", showPublisherPage);
}

void InterstitalHouseAdPanelButton::OnPointerUp(engine::PointerEventData&) {
    // Passes no close callback, so a showing from the button also drops one stored earlier.
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}
