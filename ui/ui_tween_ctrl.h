#pragma once
// Shows, hides or sets every panel tween of a name. The controller of a scene is made by the first
// SingTon() call and caches the tweens on active objects at that moment; it dies with its scene.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "ui/ui_tween.h"

class UITweenCtrl : public engine::Component {
    ENGINE_COMPONENT(UITweenCtrl)
public:
    static UITweenCtrl* SingTon();

    // Destroyed tweens of the cache are skipped.
    void Show(const std::string& tweenName);
    void Hide(const std::string& tweenName);
    void SetShow(const std::string& tweenName);
    void SetHide(const std::string& tweenName);
    bool GetIsTweening(const std::string& tweenName) const;

    std::vector<engine::Handle<UITween>> uiTweens;

    void Awake() override;

private:
    template <typename F>
    void ForEachNamed(const std::string& tweenName, F&& f);

    static inline engine::Handle<UITweenCtrl> sington;
};
