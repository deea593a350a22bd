/*
 * Runs the panel from a control record shared through controlConfigs. Each Update first lets
 * CheckControlConfig settle whether the panel may show, and only then picks a broadcast and
 * refreshes the slots. A pick goes through CheckInfoState, which asks the hub, fills the panel
 * with DisplayInfo when needed and switches the objects with ToggleShowState. A close only changes
 * the record; each panel using it hides itself at its own next check.
 */
#include "promotion/views/promot_broadcast.h"

#include <cmath>
#include <string>

#include "engine/runtime/engine_loop.h"
#include "promotion/views/promot_repick_timer.h"
#include "promotion/views/promot_system_managers.h"
#include "sdk/device/device_bridge.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotBroadcast, "PromotSystem.PromotBroadcast", engine::Component,
                          ENGINE_METHOD(PromotBroadcast, OnClickBroadcast), ENGINE_METHOD(PromotBroadcast, OnCloseClick),
                          ENGINE_METHOD(PromotBroadcast, CheckInfoState))

namespace {

// The records count game time, which a new run starts again from 0.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { PromotBroadcast::Forget(); });

// Called every frame, so it touches the object only on a real change.
void SetActive(const engine::Handle<engine::GameObject>& item, bool active) {
    if (item && item->activeSelf() != active) item->SetActive(active);
}

}  // namespace

double PromotBroadcast::BroadcastControlConfig::nowTime() {
    _nowTime = engine::Time::time();
    return _nowTime;
}

bool PromotBroadcast::BroadcastControlConfig::CheckIfMatchType(const std::vector<PromotBroadcastType>& types) const {
    return types == requireTypes;
}

void PromotBroadcast::BroadcastControlConfig::ChangeToState(bool showFlag) {
    inShowState = showFlag;
    inCloseState = !showFlag;
    if (showFlag) {
        // The starting value -1 marks a record never shown, so this test must come before
        // lastShowTime is overwritten. Later showings find a time of 0 or more and count with the
        // normal delay.
        isFirstTimeShow = lastShowTime < 0;
        lastShowTime = nowTime();
        hasShowCloseButton = false;
    } else {
        lastCloseTime = nowTime();
    }
}

void PromotBroadcast::VisitFields(engine::FieldVisitor& v) {
    v.Field("closeWaitForShowDuration", closeWaitForShowDuration);
    v.Field("firstCloseButtonDelay", firstCloseButtonDelay);
    v.Field("normalCloseButtonDelay", normalCloseButtonDelay);
    v.Field("closeButton", closeButton);
    v.Field("closeDelayRoot", closeDelayRoot);
    v.Field("m_txtCloseDelayLeft", m_txtCloseDelayLeft);
    v.Field("requireTypes", requireTypes);
    v.Field("itemRoot", itemRoot);
    v.Field("textInfoRoot", textInfoRoot);
    v.Field("showStateItems", showStateItems);
    v.Field("hideStateItems", hideStateItems);
    v.Field("updateTimeInterval", updateTimeInterval);
    v.Field("m_textInfo", m_textInfo);
    v.Records("imageInfos", imageInfos);
    v.Records("videoInfos", videoInfos);
}

// The old value of config is never read: the record is searched for on each call and the pointer
// set anew, so one left over from before Forget is not followed.
PromotBroadcast::BroadcastControlConfig* PromotBroadcast::GetConfig(BroadcastControlConfig*& config,
                                                                    const std::vector<PromotBroadcastType>& requireTypes) {
    for (const auto& record : controlConfigs)
        if (record->CheckIfMatchType(requireTypes)) return config = record.get();
    auto& made = controlConfigs.emplace_back(std::make_unique<BroadcastControlConfig>());
    made->requireTypes = requireTypes;
    // A new record begins in the showing state, with its first countdown running from now.
    made->ChangeToState(true);
    return config = made.get();
}

// Gives a key and not the loader's address; the slots look the loader up again at each check. No
// resource, no hub or no loader all give no key.
std::optional<DetailResourceInfo::LoaderKey> PromotBroadcast::LoaderKeyOf(const PromotResponseResourceInfo* resourceInfo) {
    PromotSystemManagers* hub = resourceInfo ? PromotSystemManagers::existing() : nullptr;
    PromotResourceInfoLoader* loader = hub ? hub->GetResourceLoader(true, resourceInfo) : nullptr;
    if (!loader) return std::nullopt;
    return DetailResourceInfo::LoaderKey{loader->resourceInfo.resource_type, loader->resourceInfo.resource_id};
}

bool PromotBroadcast::CheckControlConfig() {
    BroadcastControlConfig& record = *GetConfig(config, requireTypes);
    // The first countdown waits for something to show.
    if (record.isFirstTimeShow && !broadcastInfo) record.lastShowTime = record.nowTime();
    if (record.inShowState) {
        if (!record.hasShowCloseButton) {
            const double delay = record.isFirstTimeShow ? firstCloseButtonDelay : normalCloseButtonDelay;
            // With a delay of 100, a showing that began at 20 and a time of 50.4, 69.6 seconds are
            // left and the label reads 69. The flag lies in the shared record, so the first panel
            // to run out reveals the button for its twins too.
            const double left = delay + record.lastShowTime - record.nowTime();
            if (left < 0) record.hasShowCloseButton = true;
            if (m_txtCloseDelayLeft) m_txtCloseDelayLeft->SetText(std::to_string(static_cast<long long>(std::trunc(left))));
        }
        if (closeButton) SetActive(engine::Handle<engine::GameObject>(closeButton->gameObject()), record.hasShowCloseButton);
        SetActive(closeDelayRoot, !record.hasShowCloseButton);
    } else if (record.nowTime() > record.lastCloseTime + closeWaitForShowDuration) {
        record.ChangeToState(true);
        CheckInfoState();
    }
    // Repeated at each check while closed, which is how a close made on one panel reaches the
    // others sharing its record.
    if (!record.inShowState) ToggleShowState(false);
    return record.inShowState;
}

void PromotBroadcast::CheckInfoState() {
    // A copy, because broadcastInfo is replaced below while the former broadcast is still needed
    // for the hub's choice and the comparison of ids.
    std::optional<PromotResponseBroadcastInfo> previous = broadcastInfo;
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    std::optional<PromotResponseBroadcastInfo> next =
        hub ? hub->GetPromotBroadcastInfo(previous ? &*previous : nullptr, &requireTypes) : std::nullopt;
    if (next) {
        const bool same = previous && previous->id == next->id;
        broadcastInfo = std::move(next);
        // The same broadcast picked again is neither refilled nor reported as a new display,
        // unless a close or a disable has set ignoreCheckSameInfo. The stored copy is replaced
        // either way, so a tap uses the newest link.
        if (!same || ignoreCheckSameInfo) {
            DisplayInfo(&*broadcastInfo);
            ignoreCheckSameInfo = false;
        }
        waitToShow = false;
    } else {
        // The texts and slots keep their last content, hidden.
        broadcastInfo.reset();
        waitToShow = true;
    }
    updateTimeLeft = updateTimeInterval;
    // Comes after DisplayInfo, so the new content is in place before the objects are switched on.
    ToggleShowState(broadcastInfo.has_value());
}

void PromotBroadcast::DisplayInfo(const PromotResponseBroadcastInfo* info) {
    if (!info) return;
    if (m_textInfo) m_textInfo->SetText(info->content);
    SetActive(textInfoRoot, !info->content.empty());
    GetInfoLoaders(imageInfos, info->imageResourceInfo());
    GetInfoLoaders(videoInfos, info->videoResourceInfo());
    // Fills at once the slots whose data is already there; Update's checks fill the rest as
    // downloads finish. The display report below does not depend on the outcome.
    CheckInfos();
    if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->SendBroadcastDisplayEvent(*info);
}

void PromotBroadcast::ToggleShowState(bool flag) {
    SetActive(itemRoot, flag);
    for (const auto& item : showStateItems) SetActive(item, flag);
    for (const auto& item : hideStateItems) SetActive(item, !flag);
}

void PromotBroadcast::CheckInfos() {
    if (!broadcastInfo) return;
    PromotDetailFillItem::CheckDetailInfos(imageInfos);
    PromotDetailFillItem::CheckDetailInfos(videoInfos);
}

void PromotBroadcast::OnClickBroadcast() {
    // A broadcast without a link ignores the tap, and no click is reported.
    if (!broadcastInfo || broadcastInfo->link.empty()) return;
    sdk::device::DeviceBridge::OpenLink(broadcastInfo->link);
    if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->SendBroadcastClickEvent(*broadcastInfo);
}

void PromotBroadcast::OnCloseClick() {
    GetConfig(config, requireTypes)->ChangeToState(false);
    // Makes the next pick fill the panel and report a display even if the hub returns the same
    // broadcast.
    ignoreCheckSameInfo = true;
}

void PromotBroadcast::Start() {
    if (closeButton) {
        // The listener holds a handle, so a click arriving after the panel is gone does nothing.
        engine::Handle<PromotBroadcast> self(this);
        closeButton->onClick().Add(this, [self] {
            if (self) self->OnCloseClick();
        });
    }
    allowShowNow = CheckControlConfig();
    // The panel starts hidden whatever the record allows; a pick that finds a broadcast turns it
    // on.
    ToggleShowState(false);
}

void PromotBroadcast::Update() {
    allowShowNow = CheckControlConfig();
    // While closed, no pick is made here, so the panel reports no displays that nobody could see.
    if (!allowShowNow) return;
    if (RepickDue(waitToShow, updateTimeLeft, updateTimeInterval)) CheckInfoState();
    CheckInfos();
}

}  // namespace PromotSystem
