#pragma once
// The dialog test panel: a tip, a yes/no question and a two-option question, each answer shown
// in a tip of its own.

#include <string>

#include "engine/core/core.h"

class MessageBoxDemo : public engine::Component {
    ENGINE_COMPONENT(MessageBoxDemo)
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    static void ShowMessage(const std::string& text);
};
