#pragma once
// The daily bonus window: a row of day cells for a login streak. On the first opening of a new
// calendar day the streak moves on a day when the player came back the next day, or starts again
// at the first cell; today's coins are credited once, at that step. It shows itself a second
// after its scene starts and goes with its root when closed.

#include <vector>

#include "engine/core/core.h"
#include "menus/day_item.h"

class DailyBonusCtrl : public engine::Component {
    ENGINE_COMPONENT(DailyBonusCtrl)
public:
    static constexpr const char* kIndexKey = "DailyBouns";
    static constexpr const char* kDayKey = "NowDay";

    std::vector<engine::Handle<DayItem>> list;
    int days = 5;
    engine::Handle<engine::GameObject> closeButton;

    void ShowWindow();
    void FreashData();
    void ShowCloseButton();
    void Close();
    // Opened already today.
    static bool IsGot();
    // The local calendar's day of the year, 1 to 366.
    static int Today();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // 'days', kept within the cells there are.
    int StreakLength() const;
};
