/*
 * Fills a row with one game: it keeps a copy, ties the picture and video slots to the hub's
 * loaders and sets texts, rating, buttons and platform marks. Slots hold keys and look their
 * loader up at every check, so the polling in Update shows downloads that finish after the fill.
 * Reporting a display takes two steps: SendDisplayedPromotEvent queues it, and Update sends it
 * once the screen checker says the row has been seen. The row must be filled before a display, a
 * click or a store page is asked for, since each needs gameInfo.
 */
#include "promotion/views/promot_detail_fill_item.h"

#include <algorithm>

#include "engine/core/random.h"
#include "promotion/data/promot_platform.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotDetailFillItem, "PromotSystem.PromotDetailFillItem", engine::Component,
                          ENGINE_METHOD(PromotDetailFillItem, InvokeClickEvent),
                          ENGINE_METHOD(PromotDetailFillItem, SendClickPromotEvent),
                          ENGINE_METHOD(PromotDetailFillItem, OpenPromotItem),
                          ENGINE_METHOD(PromotDetailFillItem, SendDisplayedPromotEvent),
                          ENGINE_METHOD(PromotDetailFillItem, ReFillInfo),
                          ENGINE_METHOD(PromotDetailFillItem, ClearInfo))

using State = PromotResourceInfoLoaderState;

void PromotPlatformTypeFlags::VisitFields(engine::FieldVisitor& v) {
    v.Field("platformType", platformType);
    v.Field("platformFlags", platformFlags);
}

// Null when the slot has no key, there is no hub, or the hub no longer knows the key; callers must
// test it.
PromotResourceInfoLoader* DetailResourceInfo::loader() const {
    if (!infoLoader) return nullptr;
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub ? hub->FindLoader(*infoLoader) : nullptr;
}

// Every slot check comes through here, so the regular polling is also what restarts failed
// downloads.
PromotResourceInfoLoader* DetailResourceInfo::LiveLoader() const {
    PromotResourceInfoLoader* found = loader();
    if (found && found->state == State::Failed) {
        // The hub starts one delayed download per failure; the loader then waits, not failed.
        if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->StartReLoadFailResourceDatas(*found);
    }
    return found;
}

bool DetailResourceInfo::CheckInfo() {
    const PromotResourceInfoLoader* found = LiveLoader();
    return found && found->hasData();
}

// The loader key is not visited: it is state of the running program, set by each fill.
void DetailResourceInfo::VisitFields(engine::FieldVisitor& v) { v.Field("resourceType", resourceType); }

bool ImageInfo::CheckInfo() {
    // A slot without an image stops here, before LiveLoader, so it never restarts a failed
    // download.
    if (!image) return false;
    PromotResourceInfoLoader* found = LiveLoader();
    std::shared_ptr<engine::Sprite> shown = found && found->hasData() ? found->GetSprite() : nullptr;
    // Missing data gives a null sprite, which takes the former game's picture away while the new
    // one loads. An unchanged sprite is not set again, as this runs every frame.
    if (image->sprite() != shown) image->SetSprite(shown);
    return image->sprite() != nullptr;
}

void ImageInfo::VisitFields(engine::FieldVisitor& v) {
    DetailResourceInfo::VisitFields(v);
    v.Field("image", image);
}

bool VideoInfo::CheckInfo() {
    PromotResourceInfoLoader* found = LiveLoader();
    const bool ready = found && found->hasData();
    nowVideo = ready ? found->GetFilePath() : "";
    // hasInited makes the first check raise the event whatever the path is, so listeners get a
    // starting state. After that only a changed path raises it: a hundred checks with one path
    // give one event.
    if (!hasInited || nowVideo != preVideo) {
        hasInited = true;
        // Stored before the event is raised, so a listener that causes another check does not set
        // off the same event again.
        preVideo = nowVideo;
        stateChangeEvent.Invoke(nowVideo, "Invoke VideoStateChageEvent :" + nowVideo);
    }
    return ready;
}

void VideoInfo::VisitFields(engine::FieldVisitor& v) {
    DetailResourceInfo::VisitFields(v);
    stateChangeEvent.VisitFields(v, "stateChangeEvent");
}

void PromotDetailFillItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("isOfferWallRewardItem", isOfferWallRewardItem);
    v.Field("inScreenChecker", inScreenChecker);
    v.Records("platformFlags", platformFlags);
    v.Field("randomShowItems", randomShowItems);
    v.Records("imageInfos", imageInfos);
    v.Records("videoInfos", videoInfos);
    v.Field("rating_value", rating_value);
    v.Field("gameName", gameName);
    v.Field("rating_ValueText", rating_ValueText);
    v.Field("rating_Count", rating_Count);
    v.Field("install", install);
    v.Field("price", price);
    v.Field("offerWallReward", offerWallReward);
    v.Field("offerWallDescription", offerWallDescription);
    v.Field("payforDownLoadButtons", payforDownLoadButtons);
    v.Field("freeFlags", freeFlags);
    v.Field("freeDownLoadButtons", freeDownLoadButtons);
}

engine::RectTransform* PromotDetailFillItem::rectTransform() {
    // Looked up on first use and kept while the handle holds.
    if (!_rectTransform) _rectTransform = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return _rectTransform.Get();
}

namespace {
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void PromotDetailFillItem::FillInfo(const PromotResponseGameInfoAndResource* info) {
    // A game is refused only when both id and name are missing; either one is enough. A refused
    // fill drops gameInfo, so nothing more is reported, but leaves the texts and pictures as they
    // were.
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info");
        gameInfo.reset();
        return;
    }
    gameInfo = *info;
    // The slots get their new loaders before the check below, so data already downloaded appears
    // within this call and not a frame later.
    GetInfoLoaders(info, imageInfos);
    GetInfoLoaders(info, videoInfos);
    UpdateResourceIds();
    CheckInfos();

    // The server's rating is out of 5; a wrong value must not overfill the bar.
    if (rating_value) rating_value->SetFillAmount(std::clamp(info->rating_value / 5.0f, 0.0f, 1.0f));
    SetText(rating_ValueText, info->GetRatingValueShowString());
    SetText(rating_Count, info->GetRatingCountShowString());
    SetText(install, info->GetInstallCountShowString());
    SetText(gameName, info->name);
    SetText(price, info->price);
    SetText(offerWallReward, info->gtoken);
    SetText(offerWallDescription, info->gtoken_desc);

    SetDownLoadButtons(info->IsFreeDownload());
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // The hub's platform wins unless it is Unknown; then, or without a hub, the platform comes
    // from PromotPlatform.
    SetPlatformType(platformFlags, hub && hub->platform != PromotPlatformType::Unknown ? hub->platform
                                                                                       : PromotPlatform::GetTargetPromotPlatform());
    SetRandomShowItems();
}

void PromotDetailFillItem::ReFillInfo() {
    if (!gameInfo) {
        PromotDebug::LogWarning(name() + ": ReFillInfo without a game; nothing to show");
        return;
    }
    // FillInfo overwrites or resets gameInfo while reading its argument, so it must be given a
    // separate copy.
    const PromotResponseGameInfoAndResource again = *gameInfo;
    FillInfo(again);
}

// Drops the game together with any queued display report. The closing check clears the pictures
// and tells the video listeners; texts, rating and buttons keep their last state.
void PromotDetailFillItem::ClearInfo() {
    gameInfo.reset();
    waitForSendDisplayAction = nullptr;
    for (auto& slot : imageInfos) slot.infoLoader.reset();
    for (auto& slot : videoInfos) slot.infoLoader.reset();
    resource_ids.clear();
    CheckInfos();
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (!gameInfo) {
        PromotDebug::LogWarning(name() + ": no game shown; its impression is not reported");
        waitForSendDisplayAction = nullptr;
        return;
    }
    // Starts the visibility check afresh, so time on screen before this call does not count for
    // the new report.
    PromotInScreenChecker::ResetCheckInScreen(inScreenChecker.Get());
    engine::Handle<PromotDetailFillItem> self(this);
    // There is one place in the queue, so a second call before sending replaces the first. The
    // report goes by the game the row holds when it is sent, which is why gameInfo is tested again
    // inside.
    waitForSendDisplayAction = [self, checkSendCondition] {
        if (!self) return;
        if (!self->gameInfo) {
            PromotDebug::LogWarning(self->name() + ": no game shown; its impression is not reported");
            return;
        }
        if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->AddDisplayedEvent(self.Get(), checkSendCondition);
    };
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (!gameInfo) {
        PromotDebug::LogWarning(name() + ": no game shown; the click is not reported");
        return;
    }
    // Only reports the click; opening the store page is the separate OpenPromotItem.
    if (PromotSystemManagers* hub = PromotSystemManagers::Instance()) hub->AddClickEvent(this);
}

void PromotDetailFillItem::OpenPromotItem() {
    if (!gameInfo) {
        PromotDebug::LogWarning(name() + ": no game shown; no store page to open");
        return;
    }
    PromotPlatform::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::UpdateResourceIds() {
    resource_ids.clear();
    bool hasVideoInfo = false;
    // Videos go before images, and the same flag is handed to both calls, so the order matters.
    AddResourceIds(resource_ids, videoInfos, hasVideoInfo);
    AddResourceIds(resource_ids, imageInfos, hasVideoInfo);
}

void PromotDetailFillItem::CheckInfos() {
    CheckDetailInfos(imageInfos);
    CheckDetailInfos(videoInfos);
}

void PromotDetailFillItem::Update() {
    CheckInfos();
    if (waitForSendDisplayAction && PromotInScreenChecker::HasDisplayedInScreen(inScreenChecker.Get())) {
        // Cleared first: the report may fill the row again and queue the next one.
        std::function<void()> report = std::move(waitForSendDisplayAction);
        // A moved-from std::function may still hold something, so it is emptied explicitly;
        // otherwise the report could be sent again next frame.
        waitForSendDisplayAction = nullptr;
        report();
    }
}

bool PromotDetailFillItem::LoaderOf(const PromotResponseGameInfoAndResource* info, PromotResourceType type,
                                    std::optional<DetailResourceInfo::LoaderKey>& key) {
    // Reset first, so every early return leaves the slot without the former game's loader.
    key.reset();
    const PromotResponseResourceInfo* resource = info ? info->GetResource(type, false) : nullptr;
    if (!resource) return false;
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    PromotResourceInfoLoader* loader = hub ? hub->GetResourceLoader(true, resource) : nullptr;
    if (!loader) return false;
    key = DetailResourceInfo::LoaderKey{loader->resourceInfo.resource_type, loader->resourceInfo.resource_id};
    return true;
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    // Both sets go off first because a row is reused: a free game after a paid one must not keep
    // the paid button. Then one button of the fitting set is turned on.
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    SetActive(freeFlags, isFree);
    SetActive(GetRandomButton(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

int PromotDetailFillItem::RandomIndex(std::size_t count) {
    const int n = static_cast<int>(count);
    // Folds the draw into 0 to n - 1: with 3 items, a draw of 250 gives index 1. The count must
    // not be 0, as that would divide by zero; both callers return early on an empty list.
    return engine::Random::Range(0, 100 * n) % n;
}

void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty()) return;
    const int chosen = RandomIndex(randomShowItems.size());
    // Walks the whole list, so the item chosen at the previous fill is switched off as well.
    for (std::size_t i = 0; i < randomShowItems.size(); ++i) SetActive(randomShowItems[i], static_cast<int>(i) == chosen);
}

void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType platformType) {
    // Entries for other platforms are switched off, not skipped; with no matching entry, no mark
    // is left on.
    for (const auto& entry : flags) SetActive(entry.platformFlags, entry.platformType == platformType);
}

engine::GameObject* PromotDetailFillItem::GetRandomButton(const std::vector<engine::Handle<engine::GameObject>>& buttons) {
    if (buttons.empty()) return nullptr;
    return buttons[static_cast<std::size_t>(RandomIndex(buttons.size()))].Get();
}

void PromotDetailFillItem::SetActive(engine::GameObject* item, bool flag) {
    // Null is accepted, so the result of GetRandomButton can be passed on even when the list was
    // empty.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag) {
    for (const auto& item : list) SetActive(item, flag);
}

}  // namespace PromotSystem
