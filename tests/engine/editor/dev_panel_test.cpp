// The developer panel is there only in a developer build, where F1 shows and hides it.

#include <gtest/gtest.h>

#include "engine/editor/dev_panel.h"
#include "support/engine_fixture.h"

namespace {

class DevPanelTest : public testing_support::EngineFixture {
protected:
    // The developer switch is static and outlives a test, so it goes off here before the engine is
    // taken down.
    void TearDown() override {
        engine::DevPanel::Enable(false);
        EngineFixture::TearDown();
    }
};

TEST_F(DevPanelTest, F1TogglesThePanelOnlyInADeveloperBuild) {
    const char* presses = R"({"events": [{"frame": 2, "key": "F1", "down": true}, {"frame": 3, "key": "F1", "down": false},
                                         {"frame": 5, "key": "F1", "down": true}, {"frame": 6, "key": "F1", "down": false}]})";
    RestartWithTimeline(presses);
    Step(3);
    EXPECT_FALSE(engine::DevPanel::visible());

    RestartWithTimeline(presses);
    engine::DevPanel::Enable(true);
    // The first three steps take in the press at frame 2, the next three the press at frame 5. The
    // releases between them must not toggle, or the panel would be hidden at the first check.
    Step(3);
    EXPECT_TRUE(engine::DevPanel::visible());
    Step(3);
    EXPECT_FALSE(engine::DevPanel::visible());
}

}  // namespace
