/*
 * Runs the panel stack: a push finds or makes the panel, deals with the old top, then shows the
 * new one and puts it at index 0; a pop brings back index 1 before it takes a panel off. m_stack
 * holds the panels in play, while m_pooledWidgets holds the panels made here, including those that
 * are not poolable, until they are forgotten. Both are lists of handles that can go dead, so
 * pushes and pops call ClearNullItems before they rely on positions. Show and Hide can run
 * listeners, which is why handles are kept across them.
 */
#include "ui/widget_manager.h"

#include <algorithm>

#include "app/extensity_method.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/compositie_widget.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(WidgetManager, "Lumisk.Widget.WidgetManager", engine::Component,
                          ENGINE_METHOD(WidgetManager, PopAllWidgets), ENGINE_METHOD(WidgetManager, UnWindStack))

namespace Log = engine::Log;
using engine::ToText;

namespace {
// A panel whose destruction is requested but not yet carried out still has a live handle, so both
// conditions are tested.
bool Gone(const engine::Handle<Widget>& h) { return !h || h->IsDestroyRequested(); }
}  // namespace

double WidgetManager::Now() const { return engine::Time::unscaledTime(); }

void WidgetManager::Awake() {
    // An instance that Register turns down leaves the parent and the stack untouched.
    if (!Register()) return;
    if (!m_parent) {
        engine::GameObject* parent = engine::GameObject::FindWithTag("Parent");
        if (!parent) {
            Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
            return;
        }
        m_parent = parent->transform();
    }
    if (!m_stack.empty())
        Log::Error("m_stack is dirty while <color=red>Create new m_stack:</color> -> " + ToText(engine::Time::time()));
    m_stack.clear();
}

// ---- queries

void WidgetManager::ClearNullItems() {
    // Later code reads m_stack by position and may use an entry without a null test, so dead
    // entries must go first.
    std::erase_if(m_stack, Gone);
    std::erase_if(m_pooledWidgets, Gone);
}

WidgetDatabase* WidgetManager::Database() {
    // Loaded on first use and then kept; after a failed load the pointer is still null, so the
    // next call tries again.
    if (!m_database) m_database = engine::DataAssets::Load<WidgetDatabase>("WidgetDatabase");
    return m_database.get();
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* db = Database();
    if (!db) {
        Log::Error("Can't find the target widget's template: " + ToString(id) + " (no readable \"WidgetDatabase\")");
        return nullptr;
    }
    for (const WidgetData& row : db->database)
        if (row.Id == id) return &row;
    // A missing row is not logged here, because the tab-container Push uses this lookup as a plain
    // test.
    return nullptr;
}

Widget* WidgetManager::GetTopWidget() const { return m_stack.empty() ? nullptr : m_stack.front().Get(); }

Widget* WidgetManager::GetWidget(std::size_t index) const {
    return index < m_stack.size() ? m_stack[index].Get() : nullptr;
}

// The search runs from the top down, so with two panels of one id the upper one is returned.
Widget* WidgetManager::GetWidget(WidgetName name) const {
    for (const auto& w : m_stack)
        if (w && w->Id() == name) return w.Get();
    return nullptr;
}

bool WidgetManager::CheckWidget(WidgetName id) const { return GetWidget(id) != nullptr; }

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    Widget* top = GetTopWidget();
    if (!top) return false;
    if (top->Id() == id) return true;
    auto* tabs = dynamic_cast<CompositieWidget*>(top);
    // A tab container answers to two ids: with ShopPanle as its current tab, both its own id and
    // ShopPanle count as on top.
    return tabs && tabs->currentElement.tabWidget && tabs->currentElement.id == id;
}

void WidgetManager::UpdateWidget(WidgetName name) {
    if (Widget* w = GetWidget(name)) w->UpdateWidget();
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) const {
    for (const auto& w : m_pooledWidgets)
        if (w && w->Id() == name) return w.Get();
    return nullptr;
}

engine::Transform* WidgetManager::TopAvailableParent() {
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(additionParent);
    // The canvas added last wins if it is active: with A, B and C listed and C inactive, B becomes
    // the parent. The list was cleared of dead entries above, so each one can be used untested.
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
    return m_parent.Get();
}

void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id)) engine::Resources::Load(row->perfabPath);
}

// ---- pushing

Widget* WidgetManager::Push(const WidgetPushData* data) { return data ? data->Push() : nullptr; }

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    // An id with its own row is pushed as a panel in its own right, and the container is then
    // ignored.
    if (compositieId == WidgetName::None || GetWidgetData(id))
        return Push(id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    Widget* pushed = Push(compositieId, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    if (!pushed) return nullptr;
    if (auto* tabs = dynamic_cast<CompositieWidget*>(pushed))
        tabs->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    else
        Log::Error("Push: " + ToString(compositieId) + " is no tab container (CompositieWidget), so its tab " +
                   ToString(id) + " cannot be shown");
    // The container is returned, not the tab; it also stays pushed when it turns out to hold no
    // tabs.
    return pushed;
}

Widget* WidgetManager::Acquire(WidgetName id, const WidgetData& row) {
    for (const auto& w : m_pooledWidgets)
        if (w && w->Id() == id) {
            // The list also holds panels that are not poolable, perhaps still playing their hide,
            // and those must not be reused. Only the first panel of the id is looked at; if it is
            // not poolable, a new one is made.
            if (w->IsPoolOnLoad()) return w.Get();
            break;
        }
    auto tpl = engine::Resources::Load(row.perfabPath);
    if (!tpl) {
        Log::Error("Push " + ToString(id) + ": its template \"" + row.perfabPath + "\" could not be loaded");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*tpl);
    Widget* widget = go ? go->GetComponent<Widget>() : nullptr;
    if (!widget) {
        Log::Error("Push " + ToString(id) + ": the template \"" + row.perfabPath + "\" holds no Widget");
        // Without this the useless copy of the template would stay in the scene.
        if (go) engine::DestroyImmediate(go);
        return nullptr;
    }
    // The flags come from the row, not the template, and are set before Push and TakeOff read
    // them.
    widget->SetIsPoolOnLoad(row.PoolOnLoad);
    widget->SetIsDialogWidget(row.dialogWidget);
    widget->SetId(id);
    // Non-poolable panels are listed too, so UnWindStack can still reach one that has left the
    // stack but is not yet destroyed.
    m_pooledWidgets.emplace_back(widget);
    return widget;
}

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                            bool firstChild, bool isPlayShowTween) {
    if (debugLog) Log::Info("start Push" + ToString(id) + " --> Time :" + ToText(Now()));
    ClearNullItems();
    // A panel already on top is returned as it is: no Init, no Show, and the other arguments have
    // no effect.
    if (Widget* top = GetTopWidget(); top && top->Id() == id) return top;

    const WidgetData* row = GetWidgetData(id);
    if (!row) {
        Log::Error("Push: the widget database has no row for " + ToString(id));
        return nullptr;
    }
    // The panel is had first: a push that cannot show one leaves the old top as it was.
    const WidgetData wanted = *row;
    Widget* widget = Acquire(id, wanted);
    if (!widget) return nullptr;

    if (Widget* old = GetTopWidget()) {
        // Also when it leaves the stack.
        if (engine::CanvasGroup* group = old->CanvasGroup()) group->SetInteractable(lastInteractive);
        // A dialog replaces a dialog even when lastActive is true; a dialog over an ordinary panel
        // leaves that panel shown if lastActive asks for it.
        if (!lastActive || (wanted.dialogWidget && old->IsDialogWidget())) TakeOff(old, isPlayHideTween);
    }

    engine::GameObject* go = widget->gameObject();
    if (auto* scaler = go->GetComponent<engine::CanvasScaler>()) {
        // A reused panel may have been listed by an earlier push, so it is added only once.
        bool listed = std::any_of(additionParent.begin(), additionParent.end(),
                                  [&](const auto& h) { return h.Get() == scaler; });
        if (!listed) additionParent.emplace_back(scaler);
    } else {
        // A panel without its own canvas needs a parent, chosen anew at each push because the
        // active canvases may have changed.
        go->transform()->SetParent(TopAvailableParent(), false);
    }
    if (firstChild)
        go->transform()->SetAsFirstSibling();
    else
        go->transform()->SetAsLastSibling();

    // Init comes before Show, and both run before the panel is inserted at the top, so code they
    // call can still find the old stack order.
    widget->Init();
    widget->Show(isPlayShowTween);
    Unstack(widget);  // a pooled panel still on the stack moves to the top
    // With SettingPanel over TopBar on the stack, pushing a pooled TopBar while keeping
    // SettingPanel gives TopBar over SettingPanel, with no second entry.
    m_stack.insert(m_stack.begin(), engine::Handle<Widget>(widget));
    return widget;
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) { return PushWidgets(true, false, false, true, ids); }

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    Widget* last = nullptr;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        bool isLast = i + 1 == ids.size();
        // For three ids with isPlayShowTween set, the first two play the show tween and the third
        // appears at once.
        last = Push(ids[i], false, lastActive, lastInteractive, firstChild, isPlayShowTween && !isLast);
    }
    // This is the result of the last push alone: null for an empty list, and null if that push
    // failed even though earlier ones worked.
    return last;
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    Widget* last = nullptr;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // A copy, so switching off the last show tween does not change the caller's request.
        WidgetPushData data = datas[i];
        if (i + 1 == datas.size()) data.isPlayShowTween = false;
        last = data.Push();
    }
    return last;
}

// ---- popping

void WidgetManager::Forget(const Widget* widget) {
    // Dead handles go as well, so a call with null, as when the panel died during its hide, still
    // tidies the list.
    std::erase_if(m_pooledWidgets, [&](const auto& h) { return !h || h.Get() == widget; });
}

void WidgetManager::Unstack(const Widget* widget) {
    std::erase_if(m_stack, [&](const auto& h) { return h.Get() == widget; });
}

void WidgetManager::DestroyAfterHide(Widget* widget, bool hideTweened) {
    UITween* tween = hideTweened ? widget->UITweens() : nullptr;
    // With no tween to wait for, the panel is destroyed at once.
    if (!tween) {
        Forget(widget);
        widget->DestroyWidget();
        return;
    }
    _UITween = tween;
    // The callback runs later, when the panel or the manager may be gone, so it holds handles and
    // tests both. The panel is destroyed even if the manager no longer exists.
    engine::Handle<Widget> panel(widget);
    engine::Handle<WidgetManager> self(this);
    tween->OverCallBack = [panel, self] {
        if (self) self->Forget(panel.Get());
        // Gone already when something else destroyed it during the hide.
        if (panel) panel->DestroyWidget();
    };
}

void WidgetManager::ShowBelowTop(bool isPlayShowTween) {
    // The caller must not have taken the top off yet: index 1 is the panel below only while the
    // top is still at index 0.
    if (m_stack.size() < 2) return;
    Widget* next = m_stack[1].Get();
    next->Show(isPlayShowTween && next->IsDialogWidget());
    // Undoes the interactable state that the covering push may have switched off.
    if (engine::CanvasGroup* group = next->CanvasGroup()) group->SetInteractable(true);
}

// Hide can run listeners that destroy the panel, hence the handle and the second test. The panel
// leaves the stack as soon as Hide returns, even if its tween is still playing; a poolable one
// stays in m_pooledWidgets for the next push.
void WidgetManager::TakeOff(engine::Handle<Widget> widget, bool isPlayTween) {
    if (!widget) return;
    widget->Hide(isPlayTween);
    if (!widget) return;  // a hide listener destroyed it
    Unstack(widget.Get());
    if (!widget->IsPoolOnLoad()) DestroyAfterHide(widget.Get(), isPlayTween);
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog) Log::Info("Pop " + ToText(isPlayShowTween) + " -> Time " + ToText(Now()));
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Error("<color=red>There is no more Widget in stack:</color> -> " + ToText(Now()));
        return;
    }
    // Held before ShowBelowTop, whose listeners may change the stack, so the panel taken off is
    // the one that was on top at the call.
    engine::Handle<Widget> top = m_stack.front();
    ShowBelowTop(isPlayShowTween);
    // The hide is asked for with its tween in any case; isPlayShowTween concerns only the panel
    // coming back.
    TakeOff(top, true);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog) Log::Error("Pop " + ToString(id) + " -> " + ToText(isPlayShowTween) + " -> Time " + ToText(Now()));
    engine::Handle<Widget> target = StackedWidget(id);
    if (!target) return;
    ShowBelowTop(isPlayShowTween);
    TakeOff(target, true);
}

void WidgetManager::SetPopOver(WidgetName id) {
    // Nothing below is shown or made interactable here, unlike in Pop.
    if (engine::Handle<Widget> target = StackedWidget(id)) TakeOff(target, false);
}

engine::Handle<Widget> WidgetManager::StackedWidget(WidgetName id) {
    // Clearing first means that the callers may go on to use stack positions directly.
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Error("<color=red>There is no more item in stack:</color>");
        return {};
    }
    engine::Handle<Widget> target(GetWidget(id));
    if (!target) Log::Error("<color=red>There is no Active Widget by this Id:</color> " + ToString(id));
    return target;
}

// Each round shows the next panel before hiding the top. Poolable panels survive this and can be
// pushed again, unlike after UnWindStack.
void WidgetManager::PopAllWidgets() {
    while (!m_stack.empty()) Pop(false);
}

void WidgetManager::UnWindStack() {
    // The loop walks a copy, so changes to the pool during the destruction cannot upset it. No
    // hide is played, and poolable panels go too, so the next push builds from the template.
    std::vector<engine::Handle<Widget>> all = m_pooledWidgets;
    for (auto& w : all)
        if (w) w->DestroyWidget();
    m_pooledWidgets.clear();
    m_stack.clear();
}

void WidgetManager::VisitFields(engine::FieldVisitor& v) {
    // The stack and the pool are left out, as they are built up at run time.
    v.Field("debugLog", debugLog);
    v.Field("m_parent", m_parent);
    v.Field("additionParent", additionParent);
}

}  // namespace Lumisk::Widget
