#pragma once
// The menus' modal dialog, a copy of the template "Dialog": a message with an OK button (a tip) or
// yes and no, popping in on real time (so also during a pause) in front of the menu camera. Its
// answers are messages sent by name to a target object. One dialog at a time: a new one replaces
// the open one without its answers.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/text_mesh.h"
#include "engine/sprites/ui_item.h"
#include "ui/legacy_tween_codes.h"

class Dialog : public engine::Component {
    ENGINE_COMPONENT(Dialog)
public:
    static constexpr const char* kTemplateName = "Dialog";
    static constexpr const char* kMenuCameraName = "MenuCamera";
    static constexpr const char* kNoAdText = "Please check your internet connection";

    static inline engine::Handle<Dialog> sington;

    engine::Handle<engine::TextMesh> info;
    engine::Handle<engine::Transform> body;
    engine::Handle<engine::GameObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    engine::Handle<engine::UIItem> yes, no, ok, otherButton;
    float scale = 1.1f;
    float scaleTime = 1;
    LegacyEaseType easeType = LegacyEaseType::EaseInOutSine;

    // Null, with the reason logged, when the template is missing or holds no Dialog.
    static Dialog* AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction,
                           float txtsize, bool isTip, const std::string& nofunction);
    static Dialog* AddNoAdInfo(engine::GameObject* target);

    void OnYes();
    // Also the OK button.
    void OnNo();
    void OnOtherButton();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Answer(const std::string& message);
    static engine::Vector3 Placement();
};
