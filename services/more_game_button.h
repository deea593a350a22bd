#pragma once
// The more-games button: its state objects say whether promoted games are known, and a press
// opens the more-games list or the publisher's page by the facade's rule.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"
#include "services/sdk_manager.h"

class MoreGameButton : public engine::Component, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(MoreGameButton)
public:
    bool currentPromotFlag = false;
    engine::Handle<engine::GameObject> promotStateObject;
    engine::Handle<engine::GameObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    SDKManager::MoreGameDialogType dialogType = SDKManager::MoreGameDialogType::SplashMoreGameList;

    void Start() override;
    void Update() override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void VisitFields(engine::FieldVisitor& v) override;

    void FreshPromotState();
    void SetStateObject();
    static void OpenMoreGames(bool showPublisherPage, SDKManager::MoreGameDialogType dialogType,
                              const std::string& analyticsKeyWord);
    static void ToggleActive(engine::GameObject* item, bool flag);
};
