#pragma once
// The ways a lockable item can be unlocked. The panel works on the value's name: a way is offered
// when the name is empty or contains the way's name, so "CoinAndWatchAd" offers two.

#include <string>

enum class UnlockTypeDataKeys { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5, Gift = 7 };

// The value's name; an unknown number gives an empty name (every way).
inline std::string Name(UnlockTypeDataKeys key) {
    switch (key) {
        case UnlockTypeDataKeys::None: return "None";
        case UnlockTypeDataKeys::Coin: return "Coin";
        case UnlockTypeDataKeys::WatchAd: return "WatchAd";
        case UnlockTypeDataKeys::CoinAndWatchAd: return "CoinAndWatchAd";
        case UnlockTypeDataKeys::Gift: return "Gift";
    }
    return "";
}
