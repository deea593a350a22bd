/*
 * Handles the three buttons of the exit dialog and counts its showings and taps as analytics
 * events. Each button logs first and then acts, as the action may close the dialog or the game.
 */
#include "services/exit_game.h"

#include "engine/runtime/application.h"
#include "services/analytics_event.h"
#include "services/more_game_button.h"

ENGINE_REGISTER_COMPONENT(ExitGame, "ExitGame", engine::Component, ENGINE_METHOD(ExitGame, Yes), ENGINE_METHOD(ExitGame, No),
                          ENGINE_METHOD(ExitGame, ShowMoreGame))

void ExitGame::VisitFields(engine::FieldVisitor& v) {
    v.Field("menuAnalyticsName", menuAnalyticsName);
    v.Field("moreGamesPublisherPageFlag", moreGamesPublisherPageFlag);
    v.Field("dialogType", dialogType);
}

// The "{0}" is passed on as written, not filled in here: the default name gives "exit page display
// times {0}".
void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void ExitGame::LogButtonClickEvent(const std::string& buttonType) const {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    // Uses this dialog's own settings, so it runs before the dialog is destroyed.
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    engine::Destroy(gameObject());
}

void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Log::Info("ExitGame: the game quits");
}
