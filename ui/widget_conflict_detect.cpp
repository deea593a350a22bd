/*
 * Keeps a set of UI objects in one of two looks, depending on whether a conflicting widget is on
 * the stack. Start applies the look once; Update then runs CheckState, which asks the
 * WidgetManager and hands only a changed answer to SetState. preStateFlag holds the answer that
 * the next one is compared with.
 */
#include "ui/widget_conflict_detect.h"

#include "engine/ui/rect_transform.h"
#include "menus/unlock_type_panel.h"
#include "ui/widget_manager.h"

namespace Lumisk::Widget {

ENGINE_REGISTER_COMPONENT(WidgetConflictDetect, "Lumisk.Widget.WidgetConflictDetect", engine::Component,
                          ENGINE_METHOD(WidgetConflictDetect, CheckState))

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* manager = WidgetManager::Instance();
    // Without a manager no widget counts as present, so CheckAvailable answers true.
    if (!manager) return false;
    // CheckTopWidget also matches the current tab of a container; CheckWidget compares only the
    // ids of the stacked panels themselves.
    return manager->CheckTopWidget(id) || (!requireTopWidget && manager->CheckWidget(id));
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    for (WidgetName id : ids)
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    return false;
}

bool WidgetConflictDetect::CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }

// Applies the look whatever preStateFlag holds, so the objects fit the stack before any change is
// seen.
void WidgetConflictDetect::Start() { SetState(CheckAvailable()); }

void WidgetConflictDetect::CheckState() {
    bool available = CheckAvailable();
    stateFlag = available;
    // Starting from a preStateFlag of true, the answers true, true, false write to the objects
    // only on the third.
    if (available == preStateFlag) return;
    preStateFlag = available;
    SetState(available);
}

void WidgetConflictDetect::SetState(bool flag) {
    UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
    UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetState() {
    // Recorded as applied, so the next CheckState acts only if its answer differs from stateFlag.
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetScale(engine::Vector3 scale) {
    for (auto& item : scaleItems)
        if (item) item->SetLocalScale(scale);
}

void WidgetConflictDetect::SetPosition(engine::Vector3 anchoredPosition3D) {
    for (auto& item : positionItems)
        if (item) item->SetAnchoredPosition3D(anchoredPosition3D);
}

void WidgetConflictDetect::VisitFields(engine::FieldVisitor& v) {
    v.Field("stateFlag", stateFlag);
    v.Field("preStateFlag", preStateFlag);
    v.Field("setActiveItems", setActiveItems);
    v.Field("setInverseActiveItems", setInverseActiveItems);
    v.Field("scaleItems", scaleItems);
    v.Field("availableStateScale", availableStateScale);
    v.Field("unAvailableStateScale", unAvailableStateScale);
    v.Field("positionItems", positionItems);
    v.Field("availableStatePosition", availableStatePosition);
    v.Field("unAvailableStatePosition", unAvailableStatePosition);
    v.Field("requireTopWidget", requireTopWidget);
    v.Field("conflictWidgets", conflictWidgets);
}

}  // namespace Lumisk::Widget
