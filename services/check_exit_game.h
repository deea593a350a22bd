#pragma once
// The device's back key opens the exit dialog (a copy of the template named by exitGamePrefab),
// after asking for the ExitDialog interstitial; not in a loading scene, not while the dialog is
// open, and not while a promotion window covers the game.

#include <string>

#include "engine/core/core.h"

class CheckExitGame : public engine::Component {
    ENGINE_COMPONENT(CheckExitGame)
public:
    bool showAdaBeforeDialog = true;
    std::string exitGamePrefab;
    engine::Handle<engine::GameObject> exitGameInstance;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Whether the back key may open the dialog now, leaving the key and the template aside.
    bool MayOpen() const;
};
