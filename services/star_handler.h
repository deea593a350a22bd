#pragma once
// The five-star rating panel of the message box: hovering a star lights it and those before it;
// any star opens the game's rate page, "never" switches the prompt off for good, "maybe later"
// only closes. Every answer ends the rate-me prompt and closes the dialog.

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/ui/sprite.h"

class StarHandler : public engine::Component {
    ENGINE_COMPONENT(StarHandler)
public:
    std::string menuAnalyticsName = "rating";
    engine::Handle<engine::GameObject> StarRoot;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;

    void OnEnable() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void HoverStar(int id);
    void HoverExitStar(int id);
    void LogButtonClickEvent(const std::string& buttonType) const;

private:
    void ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite);
    void Close();
};
