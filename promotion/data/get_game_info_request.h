#pragma once
// A scene object waiting for a game list from the hub, with the position it wants to reach. The
// hub makes these in InRequesting and answers them when its list is ready.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

struct GetGameInfoRequest {
    using Callback = std::function<void(std::vector<PromotResponseGameInfoAndResource>&)>;

    engine::Handle<engine::GameObject> item;
    Callback callback;
    int targetIndex = 0;

    // An empty request: state None, never pending.
    GetGameInfoRequest() = default;
    GetGameInfoRequest(engine::Handle<engine::GameObject> item, Callback callback, int targetIndex = 0)
        : item(item),
          callback(std::move(callback)),
          targetIndex(targetIndex),
          state_(std::make_shared<PromotResourceInfoLoaderState>(PromotResourceInfoLoaderState::InRequesting)) {}

    // Copies share one state, so the caller's copy sees the hub answer the one it keeps.
    PromotResourceInfoLoaderState state() const { return state_ ? *state_ : PromotResourceInfoLoaderState::None; }
    void SetState(PromotResourceInfoLoaderState value) {
        if (!state_) state_ = std::make_shared<PromotResourceInfoLoaderState>(value);
        *state_ = value;
    }
    bool isDone() const { return state() == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state() == PromotResourceInfoLoaderState::InRequesting || state() == PromotResourceInfoLoaderState::DelayInRequesting;
    }

private:
    std::shared_ptr<PromotResourceInfoLoaderState> state_;
};

}  // namespace PromotSystem
