#pragma once
// A scene object waiting for a game list from the hub, with the position it wants to reach. The
// hub makes these in InRequesting and answers them when its list is ready.

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

struct GetGameInfoRequest {
    engine::Handle<engine::GameObject> item;
    std::function<void(std::vector<PromotResponseGameInfoAndResource>&)> callback;
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

}  // namespace PromotSystem
