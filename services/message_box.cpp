/*
 * Runs a single reusable dialog behind static calls. ShowTip, ShowYesNoDialog and ShowOptions
 * obtain the box from Instance() and pass their texts and actions to Show, which picks the button
 * layout and stores the actions. A click later reaches OnButtonClick, which finds the matching
 * action and runs it. One shared handle tells which box is open; Awake, Instance, CloseMessageBox
 * and OnDestroy keep it current.
 */
#include "services/message_box.h"

#include "engine/core/guarded.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_system.h"

ENGINE_REGISTER_COMPONENT(MessageBox, "MessageBox", engine::Component, ENGINE_METHOD(MessageBox, CloseMessageBox))

namespace {
engine::Handle<MessageBox>& Open() {
    static engine::Handle<MessageBox> open;
    return open;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

void MessageBox::VisitFields(engine::FieldVisitor& v) {
    v.Field("okButton", okButton);
    v.Field("okButtonText", okButtonText);
    v.Field("yesButton", yesButton);
    v.Field("yesButtonText", yesButtonText);
    v.Field("noButton", noButton);
    v.Field("noButtonText", noButtonText);
    v.Field("cancelButton", cancelButton);
    v.Field("messageText", messageText);
    v.Field("rateText", rateText);
    v.Field("messageBoxRoot", messageBoxRoot);
    v.Field("starRoot", starRoot);
}

void MessageBox::Awake() {
    // A box takes the place only if it is free or its holder is already due for destruction; a
    // further box leaves the open one in charge.
    if (!Open() || Open()->IsDestroyRequested()) Open() = engine::Handle<MessageBox>(this);
    // Each button hands itself to the one click handler, as the template binds them.
    for (const auto* button : {&okButton, &yesButton, &noButton, &cancelButton}) {
        if (!*button) continue;
        // The handler keeps a handle, not a raw pointer, so a button destroyed in the meantime
        // arrives as null and is ignored.
        engine::Handle<engine::Button> which = *button;
        (*button)->onClick().Add(this, [this, which] { OnButtonClick(which.Get()); });
    }
}

void MessageBox::OnDestroy() {
    // An old box may be destroyed after its successor has taken the place, which must then stay
    // set.
    if (Open().Get() == this) Open() = {};
}

MessageBox* MessageBox::Current() {
    MessageBox* open = Open().Get();
    // A box whose destruction has been requested can still exist for a while. Treating it as
    // absent lets Instance() make a fresh one instead of filling a box that is about to vanish.
    return open && !open->IsDestroyRequested() ? open : nullptr;
}

MessageBox* MessageBox::Instance() {
    if (MessageBox* open = Current()) return open;
    if (!engine::Resources::Exists(kTemplateName)) {
        engine::Log::Error(std::string("MessageBox: no template \"") + kTemplateName + "\" in the resources; no dialog is shown");
        return nullptr;
    }
    auto original = engine::Resources::Load(kTemplateName);
    engine::GameObject* copy = original ? engine::Instantiate(*original) : nullptr;
    if (!copy) return nullptr;  // Instantiate has said why
    auto* box = copy->GetComponent<MessageBox>();
    if (!box) {
        engine::Log::Error(std::string("MessageBox: the \"") + kTemplateName + "\" template holds no MessageBox; no dialog is shown");
        // The copy is of no use without the component, so it is removed at once rather than left
        // in the scene.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    copy->SetName(kTemplateName);
    engine::EventSystem::EnsureOn(copy);
    // Sets the handle whether or not the copy's Awake has already claimed it.
    Open() = engine::Handle<MessageBox>(box);
    return box;
}

bool MessageBox::ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction) {
    MessageBox* box = Instance();
    if (box) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
    return box;
}

bool MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, std::function<void()> yesCallBackAction,
                                 const std::string& no, std::function<void()> noCallBackAction) {
    MessageBox* box = Instance();
    if (box) box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
    return box;
}

bool MessageBox::ShowOptions(const std::string& message, const std::string& option1, std::function<void()> option1CallBackAction,
                             const std::string& option2, std::function<void()> option2CallBackAction,
                             std::function<void()> cancelCallBackAction) {
    MessageBox* box = Instance();
    if (box)
        box->Show(message, option1, std::move(option1CallBackAction), option2, std::move(option2CallBackAction),
                  std::move(cancelCallBackAction));
    return box;
}

void MessageBox::Show(const std::string& message, const std::string& yes, std::function<void()> yesCallBackAction,
                      const std::string& no, std::function<void()> noCallBackAction,
                      std::function<void()> closeCallBackAction) {
    engine::Log::Info("MessageBox: " + message);
    SetText(messageText, message);
    // The button's visibility has to be read from the callback before the next line moves it away.
    // Without a close action there is no cancel button.
    SetShown(cancelButton, static_cast<bool>(closeCallBackAction));
    cancelAction = std::move(closeCallBackAction);
    // An empty no text selects the layout with one button: the yes text and action move to the OK
    // button. This is how ShowTip gets its single button, and a yes/no question given an empty no
    // text turns into a tip as well.
    if (no.empty()) {
        SetShown(noButton, false);
        SetShown(yesButton, false);
        // The box is reused, so actions left from the previous message are cleared together with
        // their hidden buttons.
        noAction = nullptr;
        yesAction = nullptr;
        SetShown(okButton, true);
        SetText(okButtonText, yes);
        okAction = std::move(yesCallBackAction);
    } else {
        SetShown(noButton, true);
        SetText(noButtonText, no);
        noAction = std::move(noCallBackAction);
        SetShown(yesButton, true);
        SetText(yesButtonText, yes);
        yesAction = std::move(yesCallBackAction);
        SetShown(okButton, false);
        okAction = nullptr;
    }
    // Activated last, so the dialog appears with its texts and buttons already set.
    gameObject()->SetActive(true);
}

void MessageBox::OnButtonClick(engine::Button* evt) {
    if (!evt) return;
    // Pairs each button with the address of its action, so the action is looked up at the time of
    // the click and is the one set by the latest Show.
    const std::pair<const engine::Handle<engine::Button>*, std::function<void()>*> buttons[] = {
        {&okButton, &okAction}, {&yesButton, &yesAction}, {&noButton, &noAction}, {&cancelButton, &cancelAction}};
    for (const auto& [button, action] : buttons) {
        if (button->Get() != evt) continue;
        // A copy: the action may show the dialog again with new actions.
        if (std::function<void()> run = *action) engine::Guarded("MessageBox.OnButtonClick", this, run);
        return;
    }
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
    // Uses Current(), not Instance(): the rating panel is part of a dialog that is already open,
    // and none is made for it.
    MessageBox* box = Current();
    if (!box) {
        engine::Log::Error("MessageBox: no dialog is open to show the rating panel in");
        return;
    }
    SetText(box->rateText, "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.");
    if (box->messageBoxRoot) box->messageBoxRoot->SetActive(false);
    if (box->starRoot) box->starRoot->SetActive(true);
}

void MessageBox::CloseMessageBox() {
    // The place is freed before the destruction is requested, so an action can close this box and
    // show another straight away.
    if (Open().Get() == this) Open() = {};
    engine::Destroy(gameObject());
}

void MessageBox::CloseCurrent() {
    if (MessageBox* box = Current()) box->CloseMessageBox();
}
