#include "support/engine_fixture.h"

namespace testing_support {

void EngineFixture::SetUp() {
    session_ = std::make_unique<engine::HeadlessSession>("Test");
    dataDir = session_->dataDir();
    ASSERT_FALSE(dataDir.empty());
}

void EngineFixture::TearDown() { session_.reset(); }

void EngineFixture::Step(int frames, double dt) { session_->Step(frames, dt); }

void EngineFixture::StepSeconds(double seconds, double dt) {
    Step(static_cast<int>(seconds / dt + 0.5), dt);
}

}  // namespace testing_support
