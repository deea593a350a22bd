#pragma once
// Where the game asks for an interstitial; the promotion server enables positions one by one.

enum class InterstitialAdPosition {
    SplashScreen = 1,
    GamePlay = 2,
    GamePause = 3,
    GameComplete = 4,
    GameFail = 5,
    ExitDialog = 6,
};
