/*
 * Declares the dialog's button handlers and the settings that a template can change through
 * VisitFields.
 */
#pragma once
// The exit dialog: quit, close, or the more-games page.

#include <string>

#include "engine/core/core.h"
#include "services/sdk_manager.h"

class ExitGame : public engine::Component {
    ENGINE_COMPONENT(ExitGame)
public:
    // First part of each event name sent by the dialog; changing it starts new events instead of
    // continuing the old ones.
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    SDKManager::MoreGameDialogType dialogType = SDKManager::MoreGameDialogType::SplashMoreGameList;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();
    void LogButtonClickEvent(const std::string& buttonType) const;
};
