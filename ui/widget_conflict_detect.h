#pragma once
// Switches UI parts while given widgets are on top of the stack (or anywhere on it): objects on
// or off, scales and anchored positions, applied only when the availability changes.

#include <vector>

#include "engine/core/core.h"
#include "ui/widget_name.h"

namespace engine {
class RectTransform;
}

namespace Lumisk::Widget {

class WidgetConflictDetect : public engine::Component {
    ENGINE_COMPONENT(WidgetConflictDetect)
public:
    bool stateFlag = false;
    bool preStateFlag = true;
    std::vector<engine::Handle<engine::GameObject>> setActiveItems;
    std::vector<engine::Handle<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Handle<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale{1, 1, 1};
    engine::Vector3 unAvailableStateScale{1, 1, 1};
    std::vector<engine::Handle<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition;
    engine::Vector3 unAvailableStatePosition;
    bool requireTopWidget = true;
    std::vector<WidgetName> conflictWidgets;

    static bool CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget);
    static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget);
    bool CheckAvailable() const;
    void CheckState();
    void SetState(bool flag);
    void SetState();
    void SetScale(engine::Vector3 scale);
    void SetPosition(engine::Vector3 anchoredPosition3D);

    void Start() override;
    void Update() override { CheckState(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Lumisk::Widget
