#pragma once
// The lose caption. So far it only records that it was asked to show.

#include "engine/core/core.h"

class LoseInfo : public engine::Component {
    ENGINE_COMPONENT(LoseInfo)
public:
    static constexpr const char* kCaption = "Your police car crashed!";
    bool shown = false;

    void Show();
};
