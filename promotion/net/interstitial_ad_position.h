/*
 * Gives each interstitial position a fixed number and the text that stands for it. PositionName
 * finds the text through a switch, and the EnumInfo specialisation offers the same pairs as a
 * compile-time table. The two lists are separate, so a new position has to be added to the enum,
 * the switch and the table.
 */
#pragma once
// Where the game asks for an interstitial; the promotion server enables positions one by one.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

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
    // Reached by a number cast to the enum that matches no enumerator, such as 0, since the
    // numbering starts at 1.
    return "";
}

}  // namespace PromotSystem

template <>
struct engine::EnumInfo<PromotSystem::InterstitialAdPosition> {
    using P = PromotSystem::InterstitialAdPosition;
    static constexpr std::string_view name = "InterstitialAdPosition";
    // The size is spelled out and has to match the list: one set too large would still compile and
    // add an entry with number 0 and an empty name.
    static constexpr std::array<std::pair<P, std::string_view>, 6> members{{{P::SplashScreen, "SplashScreen"},
                                                                          {P::GamePlay, "GamePlay"},
                                                                          {P::GamePause, "GamePause"},
                                                                          {P::GameComplete, "GameComplete"},
                                                                          {P::GameFail, "GameFail"},
                                                                          {P::ExitDialog, "ExitDialog"}}};
};
