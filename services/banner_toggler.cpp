/*
 * Passes banner locks and unlocks on to SDKManager, naming the object that asks. Enabling and
 * disabling do it by themselves when the flags say so; the registered methods do it on demand.
 */
#include "services/banner_toggler.h"

#include "services/sdk_manager.h"

ENGINE_REGISTER_COMPONENT(BannerToggler, "BannerToggler", engine::Component, ENGINE_METHOD(BannerToggler, LockBanner),
                          ENGINE_METHOD(BannerToggler, UnLockBanner))

void BannerToggler::VisitFields(engine::FieldVisitor& v) {
    v.Field("autoLockBanner", autoLockBanner);
    v.Field("autoUnLockBanner", autoUnLockBanner);
}

void BannerToggler::OnEnable() {
    // The two flags are independent: with only autoLockBanner set, disabling the object does not
    // release the lock taken here.
    if (autoLockBanner) LockBanner(gameObject());
}
void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner(gameObject());
}
void BannerToggler::LockBanner() { LockBanner(gameObject()); }
void BannerToggler::UnLockBanner() { UnLockBanner(gameObject()); }
// The static forms take the object to lock for, so code without a toggler can use them.
void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }
