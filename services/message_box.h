#pragma once
// The ad layer's and the level's modal dialog. Only the tip exists so far; with no dialog panel
// yet the tip is logged and its button's action runs at once, as if pressed.

#include <functional>
#include <string>

#include "engine/core/core.h"

class MessageBox : public engine::Component {
    ENGINE_COMPONENT(MessageBox)
public:
    static void ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction);
};
