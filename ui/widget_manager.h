#pragma once
// The stack of menu panels of one scene. A push shows a panel on top and covers the one below
// (hidden and taken off, or kept shown); a pop takes the top off and brings back the one below.
// Panels come from the templates the widget database names: pooled ones are made once and
// reused, the others are made for each push and destroyed once hidden. A panel with its own
// canvas becomes the parent of later panels while it is active.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "ui/w_singleton.h"
#include "ui/widget.h"
#include "ui/widget_database.h"
#include "ui/widget_push_data.h"

namespace engine {
class CanvasScaler;
}

namespace Lumisk::Widget {

class WidgetManager : public wSingleton<WidgetManager> {
    ENGINE_COMPONENT(WidgetManager)
public:
    bool debugLog = false;
    engine::Handle<engine::Transform> m_parent;
    std::vector<engine::Handle<engine::CanvasScaler>> additionParent;
    std::vector<engine::Handle<Widget>> m_stack;  // index 0 is the top
    std::vector<engine::Handle<Widget>> m_pooledWidgets;
    engine::Handle<UITween> _UITween;
    std::shared_ptr<WidgetDatabase> m_database;

    // Pushes return the widget on top, or null when nothing could be shown (the stack is then
    // as it was).
    Widget* Push(const WidgetPushData* data);
    // Through a tab container: the container 'compositieId' switched to its tab 'id', unless
    // 'id' has a row of its own.
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    Widget* Push(WidgetName id, bool isPlayHideTween = true, bool lastActive = false, bool lastInteractive = false,
                 bool firstChild = false, bool isPlayShowTween = true);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    // Every id but the last with the show tween when asked; the last always at once.
    Widget* PushWidgets(const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    // Each request in order, the last one shown at once.
    Widget* PushWidgets(const std::vector<WidgetPushData>& datas);
    void ResourceLoad(WidgetName id);

    void Pop(bool isPlayShowTween = true);
    void Pop(WidgetName id, bool isPlayShowTween);
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    void UnWindStack();

    std::size_t nowStackSize() const { return m_stack.size(); }
    // Null on an empty stack.
    Widget* GetTopWidget() const;
    Widget* GetWidget(std::size_t index) const;
    Widget* GetWidget(WidgetName name) const;
    bool CheckWidget(WidgetName id) const;
    // The top panel's id, or the current tab's when the top is a tab container.
    bool CheckTopWidget(WidgetName id) const;
    void UpdateWidget(WidgetName name);
    const WidgetData* GetWidgetData(WidgetName id);
    Widget* GetPooledWidget(WidgetName name) const;
    engine::Transform* TopAvailableParent();
    WidgetDatabase* Database();
    void ClearNullItems();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The panel for 'id' ready to show: reused from the pool or made from its template.
    Widget* Acquire(WidgetName id, const WidgetData& row);
    // The panel under the top comes back, interactable: tweened only when it is a dialog.
    void ShowBelowTop(bool isPlayShowTween);
    // The panel of 'id' on the stack; none, logged, when the stack is empty or holds no such panel.
    engine::Handle<Widget> StackedWidget(WidgetName id);
    // Hides a panel and takes it off the stack; one that is not pooled goes once hidden.
    void TakeOff(engine::Handle<Widget> widget, bool isPlayTween);
    // Destroys a non-poolable panel taken off the stack, after its tweened hide when there is one.
    void DestroyAfterHide(Widget* widget, bool hideTweened);
    void Forget(const Widget* widget);
    void Unstack(const Widget* widget);
    double Now() const;
};

}  // namespace Lumisk::Widget
