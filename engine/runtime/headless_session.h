#pragma once
// A fresh engine without a window, for tests and benchmarks: empty world, time at 0, preferences in
// a new temporary folder, silent audio, the null platform and one empty active scene. Step() runs
// whole frames of the real loop on a clock advanced by hand, playing the input timeline if given.

#include <optional>
#include <string>

#include "engine/core/temp_folder.h"
#include "engine/input/input_timeline.h"

namespace engine {

// A frame to photograph on an offscreen GL context, at the null platform's screen size so the run
// plays exactly as an undrawn one.
struct HeadlessScreenshot {
    std::string path;
    long frame = 1;  // counted from 1
};

class HeadlessSession {
public:
    explicit HeadlessSession(const std::string& sceneName = "Test", std::optional<InputTimeline> timeline = {},
                             std::optional<HeadlessScreenshot> screenshot = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    const std::string& dataDir() const { return data_.Path(); }
    // False when a screenshot was asked for but this machine has no offscreen GL context; the
    // session then runs undrawn and 'drawNote' says why.
    bool drawing() const { return drawing_; }
    const std::string& drawNote() const { return drawNote_; }
    void Step(int frames = 1, double dt = 1.0 / 60.0);

private:
    TempFolder data_;
    bool drawing_ = false;
    std::string drawNote_;
};

}  // namespace engine
