#pragma once
// A fresh engine per test and a float to tween, stepped in quarter seconds so times add up exactly.

#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

namespace tween_testing {

class TweenFixture : public testing_support::EngineFixture {
protected:
    static constexpr double kQuarter = 0.25;
    void Quarters(int n = 1) { Step(n, kQuarter); }

    engine::Tween ValueTo(float end, float seconds) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }

    float value = 0;
};

}  // namespace tween_testing
