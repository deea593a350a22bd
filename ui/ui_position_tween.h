#pragma once
// A panel that slides between its show and hide positions (local or world).

#include "ui/ui_tween.h"

class UIPositionTween : public UITween {
    ENGINE_COMPONENT(UIPositionTween)
public:
    engine::Vector3 showPosition;
    engine::Vector3 hidePosition;
    bool hidePositionFromNow = false;
    bool isLocal = true;

    void Show() override;
    void Hide() override;
    void SetShow() override;
    // Also stops every tween on the transform without completing it.
    void SetHide() override;
    // Editor aids: the current position becomes the show or hide position.
    void GetShowPosition();
    void GetHidePosition();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Vector3 Current() const;
    void Place(engine::Vector3 position);
    void Move(engine::Vector3 end, float seconds, bool show);
};
