#pragma once
// Counts completed levels for the rate-me prompt. With no prompt yet, a completion is only
// recorded for the run and the close callback runs at once, as it does when no prompt is due.

#include <functional>
#include <set>
#include <string>

class RatemeLevelHandler {
public:
    static RatemeLevelHandler* GetInstance();

    void CompleteLevel(const std::string& levelId, std::function<void()> onClose);
    const std::set<std::string>& nowLevelIds() const { return nowLevelIds_; }

private:
    std::set<std::string> nowLevelIds_;
};
