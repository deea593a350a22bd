/*
 * Offers a mostly static interface for sending events, built in layers: named helpers on top,
 * LogEventName and LogEventCount below them, then LogEventHit, which cleans and times, and
 * LogToAnalytics, which sends. New code should enter at LogEventHit or above, because
 * LogToAnalytics neither cleans nor waits. The word constants are the vocabulary of the names, so
 * their values end up in the sent events.
 */
#pragma once
// Every analytics event of the game: names built from words, cleaned into the form the service
// accepts, held back while the application is younger than 10 s, and sent; counted events keep a
// counter per event text in the preferences and send the count inside the name. As a component it
// carries a key word and an on/off switch for the panels built on it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

class AnalyticsEvent : public engine::Component {
    ENGINE_COMPONENT(AnalyticsEvent)
public:
    std::string analyticsKeyWord;
    // Read by LogAnalyticsEvent and by the CheckLogEvent that takes an item; the static log
    // functions send whatever its value is.
    bool sendAnalyticsEvnet = true;
    // Begins with a letter itself, so a prefixed name passes the letter test.
    static inline const std::string eventStartHeader = "Event_";
    // Plain ASCII letters: a digit, an underscore or an accented letter in front gets the prefix.
    static inline const std::string eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr double kEarliestSend = 10;  // real seconds since start
    // Must not be below kEarliestSend: a held event leaves through LogToAnalytics, which has no
    // time test, so a smaller value would let events out too early.
    static constexpr double kDelayedSendAt = 11;

    // Blanks inside a value become "_" on sending, so "Show Menu" goes out as "Show_Menu".
    // Changing a value renames the events built with it.
    static constexpr const char* _unlock = "Unlock";
    static constexpr const char* _upgrade = "Upgrade";
    static constexpr const char* _vehicle = "Vehicle";
    static constexpr const char* _map = "Map";
    static constexpr const char* _paint = "Paint";
    static constexpr const char* _wheel = "Wheel";
    static constexpr const char* _gameMode = "GameMode";
    // One word, unlike _unlock followed by _vehicle: this is sent as "UnlockVehicle", the pair as
    // "Unlock_Vehicle".
    static constexpr const char* _unlockVehicle = "UnlockVehicle";
    // The value ends in "Map", the word of _map, although the constant's name says scene.
    static constexpr const char* _unlockScene = "UnlockMap";
    static constexpr const char* _unlockPaint = "UnlockPaint";
    static constexpr const char* _unlockWheel = "UnlockWheel";
    static constexpr const char* _unlockGameMode = "UnlockGameMode";
    static constexpr const char* _upgradeVehicle = "UpgradeVehicle";
    static constexpr const char* _freeCoin = "Free Coins";
    static constexpr const char* _addOil = "Add Oil";
    static constexpr const char* _flyGift = "Fly Gift";
    static constexpr const char* _clicked = "Clicked";
    static constexpr const char* _success = "Success";
    static constexpr const char* _coins = "Coins";
    static constexpr const char* _watchAd = "Watch Ad";
    static constexpr const char* _gold = "Gold";
    static constexpr const char* _by = "By";
    static constexpr const char* _byCoins = "ByCoins";
    // Keeps the blank of _watchAd, so it is sent as "ByWatch_Ad".
    static constexpr const char* _byWatchAd = "ByWatch Ad";
    static constexpr const char* _byGold = "ByGold";
    static constexpr const char* _show = "Show";
    static constexpr const char* _showMenu = "Show Menu";
    static constexpr const char* _showButton = "Show Button";
    static constexpr const char* _inGamePlay = "InGamePlay";
    static constexpr const char* _houseAdBaner = "HouseAdBanner";
    static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";
    static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";

    void VisitFields(engine::FieldVisitor& v) override;

    static void LogEventName(const std::string& eventCategory);
    static void LogEventName(const std::vector<std::string>& words);
    // A name with nothing left after trimming is logged and dropped.
    static void LogEventHit(const std::string& eventName, const std::string& parameterName, long long parameterValue);
    // Expects a name that is already clean and sends it at once.
    static void LogToAnalytics(const std::string& eventName, const std::string& parameterName, long long parameterValue);
    static std::string InfoBuilder(const std::vector<std::string>& words);
    // The name as the service gets it: trimmed, blanks as "_", "Event_" before a non-letter; empty
    // when nothing is left.
    static std::string CleanName(const std::string& name);

    // An empty text is ignored and touches no counter.
    static void LogEventCount(const std::string& eventName);
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    // Not a plain read: each call stores the raised count, so calling it just to look uses up a
    // number.
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    // Puts the blank in even when a part is empty, unlike InfoBuilder.
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey);
    // Every "{0}" of the text becomes 'count'; other braces stay as they are.
    static std::string FillCount(const std::string& text, int count);

    void LogAnalyticsEvent(const std::string& eventCategory) const;
    // Sends nothing itself; what is logged is up to the callback. The parameter shares its name
    // with the member but is independent of it, as a static function has no instance.
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& callback);
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& callback);

    static void LogItemShowEvent(const std::string& itemType);
    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemShowMenuEvent(const std::string& itemType);
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogItemSuccessEvent(const std::string& itemType);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    // With two texts the second is the unlock type, whereas in LogUnlockItemShowMenuEvent it is
    // the key word; both are plain strings, so a mix-up still compiles.
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);

    void LogSampleAnalytics();
};
