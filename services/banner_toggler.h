#pragma once
// Keeps the banner off a screen: locks it while its object is enabled.

#include "engine/core/core.h"

class BannerToggler : public engine::Component {
    ENGINE_COMPONENT(BannerToggler)
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void LockBanner();
    void UnLockBanner();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
};
