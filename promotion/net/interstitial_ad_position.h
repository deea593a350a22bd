#pragma once
// Where the game asks for an interstitial; the promotion server enables positions one by one.

#include <string_view>

namespace PromotSystem {

enum class InterstitialAdPosition {
    SplashScreen = 1,
    GamePlay = 2,
    GamePause = 3,
    GameComplete = 4,
    GameFail = 5,
    ExitDialog = 6,
};

// The position's name, which is also the item key of its counted analytics events.
constexpr std::string_view PositionName(InterstitialAdPosition position) {
    switch (position) {
        case InterstitialAdPosition::SplashScreen: return "SplashScreen";
        case InterstitialAdPosition::GamePlay: return "GamePlay";
        case InterstitialAdPosition::GamePause: return "GamePause";
        case InterstitialAdPosition::GameComplete: return "GameComplete";
        case InterstitialAdPosition::GameFail: return "GameFail";
        case InterstitialAdPosition::ExitDialog: return "ExitDialog";
    }
    return "";
}

}  // namespace PromotSystem
