/*
 * Keeps a login streak in two PlayerPrefs values: the index of the last day cell reached and the
 * day it was reached. Start calls ShowWindow by name after a second. FreashData then compares the
 * stored day with today, moves or restarts the streak, marks the earlier cells, credits today's
 * coins and hides the close button for a second.
 */
#include "menus/daily_bonus_ctrl.h"

#include <algorithm>

#include "app/main_store.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "services/watch_ad_button_with_two_states.h"

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(DailyBonusCtrl, "DailyBonusCtrl", engine::Component, ENGINE_METHOD(DailyBonusCtrl, ShowWindow),
                          ENGINE_METHOD(DailyBonusCtrl, ShowCloseButton), ENGINE_METHOD(DailyBonusCtrl, Close))

void DailyBonusCtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("list", list);
    v.Field("days", days);
    v.Field("closeButton", closeButton);
}

int DailyBonusCtrl::Today() { return engine::WallClock::Now().dayOfYear; }

bool DailyBonusCtrl::IsGot() { return PlayerPrefs::GetInt(kDayKey, 0) == Today(); }

int DailyBonusCtrl::StreakLength() const { return std::min(days, static_cast<int>(list.size())); }

void DailyBonusCtrl::Start() { Invoke("ShowWindow", 1); }

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform()->SetLocalScale(engine::Vector3::One());
}

void DailyBonusCtrl::FreashData() {
    const int length = StreakLength();
    if (length <= 0) {
        engine::Log::Error(name() + ": the daily bonus has no day cells");
        return;
    }
    if (days > static_cast<int>(list.size()))
        engine::Log::Warning(name() + ": days (" + std::to_string(days) + ") exceeds its " + std::to_string(list.size()) +
                             " cells; the streak is " + std::to_string(length) + " days");
    int a = PlayerPrefs::GetInt(kIndexKey, -1);
    const int n = PlayerPrefs::GetInt(kDayKey, 0);
    const int t = Today();
    if (n == t) {
        // Already opened today: the cells up to the stored index are marked, and the return comes
        // before any credit.
        for (int i = 0; i <= a && i < static_cast<int>(list.size()); ++i)
            if (list[i]) list[i]->SetToHasGet();
        return;
    }
    // A finished streak, or a stored index past the cells, starts again.
    if (a + 1 >= length) {
        // With 5 days, a stored index of 4 gives 4 + 1 >= 5, so the index goes back to -1 and
        // today's cell is 0.
        PlayerPrefs::SetInt(kIndexKey, -1);
        a = -1;
    }
    int today = 0;
    if (t - n == 1) {
        PlayerPrefs::SetInt(kDayKey, t);
        // After index 1 yesterday, today is 2: cells 0 and 1 show as taken and cell 2 pays.
        today = std::max(a + 1, 0);
        PlayerPrefs::SetInt(kIndexKey, today);
    } else {
        PlayerPrefs::SetInt(kIndexKey, 0);
        PlayerPrefs::SetInt(kDayKey, t);
    }
    for (int i = 0; i < today; ++i)
        if (list[i]) list[i]->SetToHasGet();
    // today is below length, and so within the list, because the check above restarts an index
    // that would pass it. The day key is already stored here, so another opening on the same day
    // pays nothing.
    if (DayItem* cell = list[today].Get()) {
        cell->ShowAnimate();
        Main::Sington()->ChangeCoin(cell->coins);
    }
    WatchAdButtonWithTwoStates::ToggleActive(closeButton.Get(), false);
    Invoke("ShowCloseButton", 1);
}

void DailyBonusCtrl::ShowCloseButton() { WatchAdButtonWithTwoStates::ToggleActive(closeButton.Get(), true); }

void DailyBonusCtrl::Close() {
    engine::Transform* parent = transform()->parent();
    engine::Destroy(parent ? parent->gameObject() : gameObject());
}
