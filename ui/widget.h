#pragma once
// The base of every panel of the widget stack: it shows and hides itself through its main tween
// and its listed tweens, and its canvas group makes it interactable. The manager sets its id and
// its pooling and dialog flags from the widget database.

#include <vector>

#include "engine/core/core.h"
#include "ui/widget_event.h"
#include "ui/widget_name.h"
#include "ui/widget_tween.h"

namespace engine {
class CanvasGroup;
}

namespace Lumisk::Widget {

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void SetId(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pool) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

class Widget : public engine::Component, public IWidget {
    ENGINE_COMPONENT(Widget)
public:
    WidgetName m_id = WidgetName::TopBar;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Handle<UITween> m_tween;
    std::vector<engine::Handle<UITween>> uiTweenList;
    engine::Handle<engine::CanvasGroup> m_canvasGroup;
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    WidgetName Id() const override { return m_id; }
    void SetId(WidgetName id) override { m_id = id; }
    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    bool IsPoolOnLoad() const override { return m_isPool; }
    void SetIsPoolOnLoad(bool pool) override { m_isPool = pool; }
    bool IsDialogWidget() const { return m_isDialog; }
    void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

    // Shown again before a tweened hide ends, the widget stays: that hide no longer deactivates it.
    void Show(bool IsPlayTween) final;
    // The object stays active until the main tween's hide ends; without a main tween it stays.
    void Hide(bool IsPlayTween) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
    void Init() override {}
    void UpdateWidget() override {}
    void DestroyWidget() override;

    UITween* UITweens();
    void SetUITweens(UITween* tween) { m_tween = tween; }
    // Null, with a hint logged, when the object has none.
    engine::CanvasGroup* CanvasGroup();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // A tweened show or hide takes over from the one still playing, so that the earlier one's end
    // does not pass for this one's.
    void StopPlaying(UITween* main);
};

}  // namespace Lumisk::Widget
