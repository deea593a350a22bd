/*
 * Applies one operation to every cached tween whose tweenName matches. SingTon creates the
 * controller on demand, and Awake fills the cache by a search of the scene. That search runs only
 * in Awake, so a tween made later has to be added to uiTweens to be found.
 */
#include "ui/ui_tween_ctrl.h"

ENGINE_REGISTER_COMPONENT(UITweenCtrl, "UITweenCtrl", engine::Component)

UITweenCtrl* UITweenCtrl::SingTon() {
    // The handle turns empty once the controller is destroyed, so the next call builds a new one.
    if (!sington) {
        engine::GameObject* go = engine::GameObject::Create("UITweenCtrl");
        sington = go->AddComponent<UITweenCtrl>();
    }
    return sington.Get();
}

void UITweenCtrl::Awake() {
    uiTweens.clear();
    for (UITween* tween : engine::FindObjectsOfType<UITween>()) uiTweens.emplace_back(tween);
}

template <typename F>
void UITweenCtrl::ForEachNamed(const std::string& tweenName, F&& f) {
    // A copy: a tween's operation may reach this controller again.
    std::vector<engine::Handle<UITween>> tweens = uiTweens;
    // Each handle is tested just before its use, since the operation on one tween may destroy a
    // later one.
    for (auto& h : tweens)
        if (h && h->tweenName == tweenName) f(*h);
}

void UITweenCtrl::Show(const std::string& tweenName) {
    ForEachNamed(tweenName, [](UITween& t) { t.Show(); });
}
void UITweenCtrl::Hide(const std::string& tweenName) {
    ForEachNamed(tweenName, [](UITween& t) { t.Hide(); });
}
void UITweenCtrl::SetShow(const std::string& tweenName) {
    ForEachNamed(tweenName, [](UITween& t) { t.SetShow(); });
}
void UITweenCtrl::SetHide(const std::string& tweenName) {
    ForEachNamed(tweenName, [](UITween& t) { t.SetHide(); });
}

bool UITweenCtrl::GetIsTweening(const std::string& tweenName) const {
    for (const auto& h : uiTweens)
        if (h && h->tweenName == tweenName && h->isTweening) return true;
    return false;
}
