#pragma once
// An engine fixture with a loopback HTTPS server, and frames stepped until something happens on
// the wall clock (transfers are real, the engine's clock is not).

#include <functional>

#include "engine/net/http_options.h"
#include "support/engine_fixture.h"
#include "support/loopback_https_server.h"

namespace testing_support {

class LoopbackFixture : public EngineFixture {
protected:
    void SetUp() override;
    // Steps frames (and sleeps a millisecond between them) until 'done' or 'wallSeconds' pass.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10);
    // Options that trust the server's certificate.
    engine::HttpOptions Trusting() const;

    LoopbackHttpsServer server;
};

}  // namespace testing_support
