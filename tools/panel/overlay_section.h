#pragma once
// The developer panel's overlay section: frame counters and the level number on or off, a
// screenshot of the frame without the panel into the remembered folder, and the preference wiper
// behind a confirmation.

class OverlaySection {
public:
    // Adds the section to the developer panel; once.
    static void Register();
};
