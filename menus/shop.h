#pragma once
// The shop scene: a coins panel and an items panel shown by name, and the ways out. It opens on
// the items panel once when asked (entering from the items display), else on the coins panel.

#include "engine/core/core.h"

class Shop : public engine::Component {
    ENGINE_COMPONENT(Shop)
public:
    static inline bool showItemFirst = false;

    void ShowItems();
    void ShowCoins();
    void OnHome();
    // To the scene the shop was entered from; the title when none is known.
    void OnBack();
    void OnMoreGame();

    void Start() override;
};
