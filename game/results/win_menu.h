#pragma once
// The win panel. So far it only records that it was asked to show the result.

#include "engine/core/core.h"

class WinMenu : public engine::Component {
    ENGINE_COMPONENT(WinMenu)
public:
    bool shown = false;

    void ShowInfo();
};
