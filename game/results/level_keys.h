#pragma once
// The stored progress of each level, shared by the win panel and the level select: integers that
// read 0 when missing and are only ever set to 1.

#include <string>

struct LevelKeys {
    // Level n may be played.
    static std::string Unlocked(int level) { return "Level" + std::to_string(level); }
    // Level n has been won and its first-win money paid.
    static std::string Won(int level) { return Unlocked(level) + "haswin"; }
    // Star k of level n (1 time, 2 accidents, 3 damage) has been earned at least once.
    static std::string Star(int level, int star) { return Unlocked(level) + "Star" + std::to_string(star); }
};
