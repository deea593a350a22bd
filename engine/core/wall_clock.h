#pragma once
// The local date and time of day. Reads the system clock in the local time zone; tests set a
// fixed moment and move it by hand.

#include <optional>

namespace engine {

struct LocalTime {
    int year = 1970;
    int dayOfYear = 1;               // 1 to 366
    double secondsOfDay = 0;         // since local midnight, with the fraction
};

class WallClock {
public:
    static LocalTime Now();
    // Seconds since 1970-01-01 UTC.
    static double EpochSeconds();

    // A set clock stands still until advanced; Clear goes back to the system's.
    static void Set(LocalTime at);
    static void Advance(double seconds);
    static void Clear();
    static bool isSet();
};

}  // namespace engine
