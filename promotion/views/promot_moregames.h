#pragma once
// The more-games window, made by the hub from its template and kept across scene loads. For now
// a bare window: it is shown and closed; its tabs and lists are not there yet.

#include "engine/core/core.h"

namespace PromotSystem {

class PromotMoregames : public engine::Component {
    ENGINE_COMPONENT(PromotMoregames)
public:
    // Hides the window; the hub shows it again on the next open.
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace PromotSystem
