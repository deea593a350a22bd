/*
 * Declares a panel opened through a static call, and a button that makes that call when the
 * pointer is released. Neither the button nor other callers hold a reference to the panel: it
 * registers itself in Awake, and a call without a registered panel only logs an error.
 */
#pragma once
// A panel announcing new games with a picture and a game link. No house-ad picture is ever
// preloaded in this system, so showing it opens the more-games list instead, or shows its
// not-ready objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "services/analytics_event.h"

class InterstitalHouseAdPanel : public AnalyticsEvent {
    ENGINE_COMPONENT(InterstitalHouseAdPanel)
public:
    // What is shown and hidden; the component's own object is not toggled directly.
    engine::Handle<engine::GameObject> itemRoot;
    engine::Handle<engine::Image> newGamePanelImage;
    // Resizes the image to its sprite each time a ready picture is set.
    bool setNativeSize = true;
    std::shared_ptr<engine::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<engine::Handle<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Handle<engine::GameObject>> newGameNoReadyItems;
    std::function<void()> onCloseCallback;
    // One use only: Start hides itemRoot if this is still true, then clears it.
    bool initHide = true;

    // Null before a panel's Awake and after the registered one is destroyed, so check the result.
    static InterstitalHouseAdPanel* instance();

    static void Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                     bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void TogglePanel(bool flag);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    // The list form applies this one to each entry and accepts a null list.
    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>* items, bool flag);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class InterstitalHouseAdPanelButton : public engine::Component, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(InterstitalHouseAdPanelButton)
public:
    std::string analyticsKeyWord;
    // When true and no picture is ready, the more-games list opens; when false, the panel shows
    // its not-ready objects.
    bool showMoreGamesWhileNoReady = true;
    // Matters only when the more-games list is opened.
    bool showPublisherPage = false;

    void OnPointerUp(engine::PointerEventData& e) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
