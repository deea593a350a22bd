#pragma once
// A text tween: the end text replaces the start text character by character from the front,
// ending exactly on the end text. Characters are UTF-8 code points, never split.

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class TextTweener final : public TweenCore {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    TextTweener(Getter getter, Setter setter, std::string endText, float seconds);

    // The text shown at 'progress' (0..1) from 'start' to 'end'.
    static std::string Blend(const std::string& start, const std::string& end, float progress);

protected:
    void Startup() override;
    void Apply(double fraction, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    std::string end_;
    std::string start_;
    std::string shown_;
    bool written_ = false;
};

}  // namespace engine
