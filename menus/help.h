#pragma once
// The help scene: counts its visits (the title's play button shows it before the first visit of
// the garage), and leads back to the title or to more games.

#include "engine/core/core.h"

class Help : public engine::Component {
    ENGINE_COMPONENT(Help)
public:
    static constexpr const char* kShowHelpKey = "ShowHelp";
    static inline int showHelp = 0;

    // Reads the stored count (0 when missing) into showHelp.
    static int GetShowHelpCount();

    void OnBack();
    void OnMoreGame();

    void Start() override;
};
