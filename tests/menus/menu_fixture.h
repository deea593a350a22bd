#pragma once
// The menu tests' session: a fresh engine whose input timeline the test clicks into, with the log
// kept quiet. Header-only: the test program compiles only *_test.cpp files.

#include <string>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"
#include "support/screen_clicks.h"

namespace menu_testing {

class MenuFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        RestartWithTimeline(R"({"events": []})");
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // Steps until 'scene' is active; false when it never came.
    bool WaitFor(const std::string& scene, double maxSeconds = 4) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && testing_support::ActiveScene() != scene; ++i)
            Step(1, 1.0 / 60.0);
        return testing_support::ActiveScene() == scene;
    }
    // A change is refused while the last one still fades, so a player waits for the picture to clear.
    void WaitForTheFade() {
        for (int i = 0; i < 60 * 3 && engine::GameObject::Find("changer"); ++i) Step(1, 1.0 / 60.0);
    }
};

}  // namespace menu_testing
