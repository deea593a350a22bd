#pragma once
// A fresh engine without a window, for tests and benchmarks: empty world, time at 0, preferences in
// a new temporary folder, silent audio, the null platform and one empty active scene. Step() runs
// whole frames of the real loop on a clock advanced by hand, playing the input timeline if given.

#include <optional>
#include <string>

#include "engine/core/temp_folder.h"
#include "engine/input/input_timeline.h"

namespace engine {

class HeadlessSession {
public:
    explicit HeadlessSession(const std::string& sceneName = "Test", std::optional<InputTimeline> timeline = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    const std::string& dataDir() const { return data_.Path(); }
    void Step(int frames = 1, double dt = 1.0 / 60.0);

private:
    TempFolder data_;
};

}  // namespace engine
