/*
 * Opens sample dialogs through MessageBox and reports each answer in a follow-up tip. The answer
 * callbacks capture nothing and call the static ShowMessage, so they do not depend on the
 * component that opened the dialog.
 */
#include "tools/ad_panels/message_box_demo.h"

#include "engine/core/scene_event.h"
#include "services/message_box.h"

ENGINE_REGISTER_COMPONENT(MessageBoxDemo, "MessageBoxDemo", engine::Component, ENGINE_METHOD(MessageBoxDemo, ShowOkTip),
                          ENGINE_METHOD(MessageBoxDemo, ShowYesNo), ENGINE_METHOD(MessageBoxDemo, ShowOption))
ENGINE_SCENE_CALL(MessageBoxDemo, ShowMessage, std::string)

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", [] { ShowMessage("You click Ok"); });
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog(
        "Do you want to have a test!", "Yes", [] { ShowMessage("You click Yes"); }, "No",
        [] { ShowMessage("You click No"); });
}

void MessageBoxDemo::ShowOption() {
    // The last callback has no button label; it reports that neither option was taken.
    MessageBox::ShowOptions(
        "Which one would you choose?", "Die", [] { ShowMessage("You choose Die"); }, "Live",
        [] { ShowMessage("You choose Live"); }, [] { ShowMessage("You just give up!"); });
}

// Passing no callback ends the chain here.
void MessageBoxDemo::ShowMessage(const std::string& text) { MessageBox::ShowTip(text, "Get it", nullptr); }
