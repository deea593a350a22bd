#include "promotion/views/promot_more_games_list.h"

#include "engine/core/guarded.h"

namespace PromotSystem {
namespace {
engine::Handle<PromotMoreGamesList>& Current() {
    static engine::Handle<PromotMoreGamesList> current;
    return current;
}
void Call(const std::function<void()>& f) {
    if (f) engine::Guarded("PromotMoreGamesList callback", nullptr, f);
}
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotMoreGamesList, "PromotSystem.PromotMoreGamesList", engine::Component)

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (!Current()) Current() = engine::FindObjectOfType<PromotMoreGamesList>();
    if (Current()) return Current().Get();
    engine::GameObject* go = engine::GameObject::Create("PromotMoreGamesList");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<PromotMoreGamesList>();
}

bool PromotMoreGamesList::InShowingPromotMoregameList() { return Current() && Current()->IsInShowing(); }

void PromotMoreGamesList::Awake() {
    if (Current() && Current().Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Current() = engine::Handle<PromotMoreGamesList>(this);
}

void PromotMoreGamesList::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> onSuccess, std::function<void()> onFail, float,
                                       bool, bool) {
    ShowAndCheckRightNow(std::move(onSuccess), std::move(onFail), false);
}

void PromotMoreGamesList::ShowAndCheckRightNow(std::function<void()> onSuccess, std::function<void()> onFail, bool) {
    if (!readyToShow) {
        Call(onFail);
        return;
    }
    ++timesShown;
    Call(onSuccess);
}

}  // namespace PromotSystem
