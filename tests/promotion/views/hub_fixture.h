#pragma once
// A fresh engine with the loopback promotion server and a hub, and frames stepped until
// something happens on the wall clock (transfers are real, the engine's clock is not).

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_system_managers.h"
#include "support/engine_fixture.h"
#include "support/promotion_test_server.h"

class HubFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        PromotSystem::ServerConnector::SetInActioning(false);
        hub = PromotSystem::PromotSystemManagers::Instance();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) { return StepUntilWall(done, wallSeconds); }
    // Frames for a short while, for requests that must not come.
    void Settle() { StepUntil([] { return false; }, 0.25); }

    testing_support::PromotionTestServer server;
    PromotSystem::PromotSystemManagers* hub = nullptr;
};
