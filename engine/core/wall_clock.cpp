/*
 * Reads local time and epoch seconds from the system clock unless a fixed clock is set. Set starts
 * that mode, in which both readings come from the stored value and move only through Advance, and
 * Clear ends it.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
struct SetClock {
    LocalTime at;
    double epoch = 0;
};
// An empty value means that the system clock is in use.
std::optional<SetClock>& Fixed() {
    static std::optional<SetClock> fixed;
    return fixed;
}
// Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

LocalTime WallClock::Now() {
    if (Fixed()) return Fixed()->at;
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The part of the second that time_t cannot hold, taken from the same instant so that the two
    // fit together.
    double fraction =
        std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    std::tm local{};
    localtime_r(&t, &local);
    LocalTime out;
    // std::tm counts years from 1900 and days of the year from 0.
    out.year = local.tm_year + 1900;
    out.dayOfYear = local.tm_yday + 1;
    out.secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return out;
}

double WallClock::EpochSeconds() {
    if (Fixed()) return Fixed()->epoch;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(LocalTime at) {
    // The epoch of a set clock only has to move with it; start it at the same day of 2026.
    double epoch = 1767225600.0 + (at.dayOfYear - 1) * 86400.0 + at.secondsOfDay;
    Fixed() = SetClock{at, epoch};
}

void WallClock::Advance(double seconds) {
    if (!Fixed()) return;
    SetClock& c = *Fixed();
    c.epoch += seconds;
    c.at.secondsOfDay += seconds;
    // Loops because one call can cross several days: 90000 s after midnight on day 365 of 2025 is
    // 3600 s into day 1 of 2026.
    while (c.at.secondsOfDay >= 86400) {
        c.at.secondsOfDay -= 86400;
        if (++c.at.dayOfYear > (IsLeap(c.at.year) ? 366 : 365)) {
            c.at.dayOfYear = 1;
            ++c.at.year;
        }
    }
    while (c.at.secondsOfDay < 0) {
        c.at.secondsOfDay += 86400;
        if (--c.at.dayOfYear < 1) {
            // The year steps back first because the day comes from the length of the year being
            // entered: before day 1 of 2025 lies day 366 of 2024.
            --c.at.year;
            c.at.dayOfYear = IsLeap(c.at.year) ? 366 : 365;
        }
    }
}

void WallClock::Clear() { Fixed().reset(); }
bool WallClock::isSet() { return Fixed().has_value(); }

}  // namespace engine
