/*
 * Looks up layer names and numbers in both directions and builds bit masks from names. The name
 * table is shared by all tests in the process, so each test ends by resetting it.
 */
#include "engine/core/layers.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {
using namespace engine;

// The fixture loads the project's layer names.
class LayersTest : public testing_support::EngineFixture {
protected:
    // Without the reset, a name set by one test, such as Top on layer 31, would still be there for
    // the next.
    void TearDown() override {
        Layers::ResetToDefaults();
        EngineFixture::TearDown();
    }
};

TEST_F(LayersTest, NamesComeFromTheProjectAndTheBuiltIns) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Police"), 8);
    EXPECT_EQ(Layers::LayerToName(9), "Criminal");
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);  // unnamed layers do not answer to the empty name
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(LayersTest, MasksCoverEveryLayerUpTo31) {
    Layers::SetName(31, "Top");
    LayerMask m = LayerMask::GetMask({"Top", "Police", "Unknown"});
    // The unknown name adds no bit and does not spoil the others. 1u keeps bit 31 from landing in
    // the sign bit of an int.
    EXPECT_EQ(m.value, (1u << 31) | (1u << 8));
    EXPECT_TRUE(m.Contains(31));
    EXPECT_TRUE(m.Contains(8));
    EXPECT_FALSE(m.Contains(0));
    // 32 and -1 must be turned away before any shift, since C++ leaves shifting a 32-bit value by
    // such amounts undefined.
    EXPECT_FALSE(m.Contains(32));
    EXPECT_FALSE(m.Contains(-1));
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_TRUE(LayerMask::Everything().Contains(0));

    LogCapture log;
    Log::SetEchoToStderr(false);
    Layers::SetName(32, "Beyond");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
