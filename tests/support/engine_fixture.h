#pragma once
// A fresh engine for each test: empty world, time at 0, an empty active scene "Test", preferences in
// a new temporary folder, silent audio, no window. Step() runs whole frames of the real loop.

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the engine loop, each advancing real time by dt.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);

    std::string dataDir;
};

}  // namespace testing_support
