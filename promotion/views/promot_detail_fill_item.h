#pragma once
// The row that shows one promoted game in every promotion view: texts, rating bar, pictures and
// videos from the hub's loaders, free or paid download buttons and platform badges. It reports the
// game's impression once the row has really been on screen, and its click when tapped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/scene_text_event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "promotion/data/promot_resource_info_loader.h"
#include "promotion/net/promot_responses.h"
#include "promotion/views/promot_in_screen_checker.h"

namespace PromotSystem {

class PromotDetailFillItem;

// Raised with the row that was clicked.
class PromotClickEvent : public engine::Event<PromotDetailFillItem*> {};

// Raised with the video file to play, or "" when there is none.
class VideoStateChangeEvent : public engine::SceneTextEvent {};

struct PromotPlatformTypeFlags {
    PromotPlatformType platformType = PromotPlatformType::Unknown;
    std::vector<engine::Handle<engine::GameObject>> platformFlags;

    void VisitFields(engine::FieldVisitor& v);
};

// A slot showing the shown game's first resource of one type. The loader lives in the hub and is
// named by its key, since the hub's loader lists grow and move their elements.
struct DetailResourceInfo {
    using LoaderKey = std::pair<PromotResourceType, std::string>;

    PromotResourceType resourceType = PromotResourceType::Icon;
    std::optional<LoaderKey> infoLoader;

    virtual ~DetailResourceInfo() = default;
    // The hub's loader of this slot, or none.
    PromotResourceInfoLoader* loader() const;
    // False without a loader and while it has no data; a failed loader is retried 10 s later.
    virtual bool CheckInfo();
    virtual void VisitFields(engine::FieldVisitor& v);

protected:
    // The loader when it may still deliver; a failed one is handed back for a delayed retry.
    PromotResourceInfoLoader* LiveLoader() const;
};

struct ImageInfo : DetailResourceInfo {
    engine::Handle<engine::Image> image;

    // Shows the loader's picture (none until it has loaded); whether the image shows one.
    bool CheckInfo() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

struct VideoInfo : DetailResourceInfo {
    std::string preVideo;
    std::string nowVideo;
    VideoStateChangeEvent stateChangeEvent;
    bool hasInited = false;

    // Reports the cached video file ("" while there is none) whenever it changes.
    bool CheckInfo() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class PromotDetailFillItem : public engine::Component {
    ENGINE_COMPONENT(PromotDetailFillItem)
public:
    bool isOfferWallRewardItem = false;
    engine::Handle<PromotInScreenChecker> inScreenChecker;
    std::function<void()> waitForSendDisplayAction;
    engine::Handle<engine::RectTransform> _rectTransform;
    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    std::vector<engine::Handle<engine::GameObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    engine::Handle<engine::Image> rating_value;
    engine::Handle<engine::Text> gameName;
    engine::Handle<engine::Text> rating_ValueText;
    engine::Handle<engine::Text> rating_Count;
    engine::Handle<engine::Text> install;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> offerWallReward;
    engine::Handle<engine::Text> offerWallDescription;
    std::vector<engine::Handle<engine::GameObject>> payforDownLoadButtons;
    std::vector<engine::Handle<engine::GameObject>> freeFlags;
    std::vector<engine::Handle<engine::GameObject>> freeDownLoadButtons;
    std::vector<std::string> resource_ids;
    // None until a fill is accepted, and again after a refused fill or ClearInfo.
    std::optional<PromotResponseGameInfoAndResource> gameInfo;

    const std::optional<PromotResponseGameInfoAndResource>& info() const { return gameInfo; }
    bool hasPendingDisplayReport() const { return static_cast<bool>(waitForSendDisplayAction); }
    engine::RectTransform* rectTransform();

    // A record without id and name is refused ("Null Game Info"): the row keeps its display but
    // no record, so its clicks and impressions are not reported.
    void FillInfo(const PromotResponseGameInfoAndResource* info);
    void FillInfo(const PromotResponseGameInfoAndResource& info) { FillInfo(&info); }
    void ReFillInfo();
    // Forgets the game, its pictures and videos, and any impression not yet reported.
    void ClearInfo();

    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    // Restarts the on-screen timer and keeps one report, sent once the row has been seen.
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SendClickPromotEvent();
    void OpenPromotItem();

    void UpdateResourceIds();
    void CheckInfos();
    void SetDownLoadButtons(bool isFree);
    void SetRandomShowItems();
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType platformType);
    static engine::GameObject* GetRandomButton(const std::vector<engine::Handle<engine::GameObject>>& buttons);

    static void SetActive(engine::GameObject* item, bool flag);
    static void SetActive(const engine::Handle<engine::GameObject>& item, bool flag) { SetActive(item.Get(), flag); }
    static void SetActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag);
    template <typename T>
    static void SetActive(const engine::Handle<T>& component, bool flag) {
        if (component) SetActive(component->gameObject(), flag);
    }
    template <typename T>
    static void SetEnable(const engine::Handle<T>& behaviour, bool flag) {
        if (behaviour && behaviour->enabled() != flag) behaviour->SetEnabled(flag);
    }
    template <typename T>
    static void SetEnable(const std::vector<engine::Handle<T>>& list, bool flag) {
        for (const auto& behaviour : list) SetEnable(behaviour, flag);
    }

    // Each slot takes the hub's loader (started) of the game's first resource of its type.
    template <typename T>
    static void GetInfoLoaders(const PromotResponseGameInfoAndResource* info, std::vector<T>& slots);
    template <typename T>
    static void CheckDetailInfos(std::vector<T>& slots) {
        for (auto& slot : slots) slot.CheckInfo();
    }
    // Once a video has been met only icons and videos are added.
    template <typename T>
    static void AddResourceIds(std::vector<std::string>& ids, const std::vector<T>& slots, bool& hasVideoInfo);

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static bool LoaderOf(const PromotResponseGameInfoAndResource* info, PromotResourceType type,
                         std::optional<DetailResourceInfo::LoaderKey>& key);
    static int RandomIndex(std::size_t count);
};

template <typename T>
void PromotDetailFillItem::GetInfoLoaders(const PromotResponseGameInfoAndResource* info, std::vector<T>& slots) {
    for (auto& slot : slots) LoaderOf(info, slot.resourceType, slot.infoLoader);
}

template <typename T>
void PromotDetailFillItem::AddResourceIds(std::vector<std::string>& ids, const std::vector<T>& slots, bool& hasVideoInfo) {
    for (const auto& slot : slots) {
        const PromotResourceInfoLoader* loader = slot.loader();
        if (!loader || loader->resourceInfo.resource_id.empty()) continue;
        const PromotResourceType type = loader->resourceInfo.resource_type;
        if (hasVideoInfo && type != PromotResourceType::Icon && type != PromotResourceType::ShortVideo) continue;
        if (type == PromotResourceType::ShortVideo) hasVideoInfo = true;
        ids.push_back(loader->resourceInfo.resource_id);
    }
}

}  // namespace PromotSystem
