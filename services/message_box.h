#pragma once
// The ad layer's and the level's modal dialog, a copy of the template "MessageBox" on an overlay
// canvas: a tip with one button, a yes/no question, or two options with a cancel button, each
// with its action; it also holds the five-star rating panel. One per scene; it does not survive
// a scene load. A button's action does not close the dialog: the action or the template does.

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class MessageBox : public engine::Component {
    ENGINE_COMPONENT(MessageBox)
public:
    static constexpr const char* kTemplateName = "MessageBox";

    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::Text> okButtonText;
    std::function<void()> okAction;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Text> yesButtonText;
    std::function<void()> yesAction;
    engine::Handle<engine::Button> noButton;
    engine::Handle<engine::Text> noButtonText;
    std::function<void()> noAction;
    engine::Handle<engine::Button> cancelButton;
    std::function<void()> cancelAction;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> rateText;
    engine::Handle<engine::GameObject> messageBoxRoot;
    engine::Handle<engine::GameObject> starRoot;

    // The scene's dialog, made from the template when there is none; null, logged, when it
    // cannot be made.
    static MessageBox* Instance();
    // The scene's dialog or null, making none.
    static MessageBox* Current();

    // Each is false, logged, when no dialog could be made; nothing is shown then.
    static bool ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction);
    static bool ShowYesNoDialog(const std::string& message, const std::string& yes, std::function<void()> yesCallBackAction,
                                const std::string& no, std::function<void()> noCallBackAction);
    static bool ShowOptions(const std::string& message, const std::string& option1, std::function<void()> option1CallBackAction,
                            const std::string& option2, std::function<void()> option2CallBackAction,
                            std::function<void()> cancelCallBackAction);
    static void ShowRatepanel(const std::string& ratestring);
    static void CloseCurrent();

    void Show(const std::string& message, const std::string& yes, std::function<void()> yesCallBackAction,
              const std::string& no, std::function<void()> noCallBackAction, std::function<void()> closeCallBackAction);
    void OnButtonClick(engine::Button* evt);
    void CloseMessageBox();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
