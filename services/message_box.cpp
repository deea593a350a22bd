#include "services/message_box.h"

#include "engine/core/guarded.h"

ENGINE_REGISTER_COMPONENT(MessageBox, "MessageBox", engine::Component)

void MessageBox::ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction) {
    engine::Log::Info("MessageBox: " + message + " [" + ok + "]");
    if (okCallBackAction) engine::Guarded("MessageBox.ShowTip", nullptr, okCallBackAction);
}
