#pragma once
// The broadcast panel: shows the hub's next ready broadcast of the kinds it accepts (its text, its
// picture and video slots), reports each display, opens the broadcast's link when tapped, and lets
// the player close it through a close button that appears after a countdown in game time. A
// closed panel comes back after a while. Panels accepting the same kinds, in the same order, share
// one control record for the life of the program, so a close hides their twins in other scenes.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "promotion/net/promot_responses.h"
#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

class PromotBroadcast : public engine::Component {
    ENGINE_COMPONENT(PromotBroadcast)
public:
    struct BroadcastControlConfig {
        double _nowTime = -1;
        std::vector<PromotBroadcastType> requireTypes;
        bool isFirstTimeShow = false;
        bool inShowState = false;
        double lastShowTime = -1;
        bool inCloseState = false;
        double lastCloseTime = -1;
        bool hasShowCloseButton = false;

        // The game time (scaled, frozen with the time scale), kept in _nowTime.
        double nowTime();
        // Same kinds at the same places: order matters.
        bool CheckIfMatchType(const std::vector<PromotBroadcastType>& types) const;
        void ChangeToState(bool showFlag);
    };

    // Shared by every panel for the life of the program; a record's address never changes.
    static inline std::vector<std::unique_ptr<BroadcastControlConfig>> controlConfigs;

    bool ignoreCheckSameInfo = true;
    BroadcastControlConfig* config = nullptr;
    float closeWaitForShowDuration = 100;
    float firstCloseButtonDelay = 100;
    float normalCloseButtonDelay = 100;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::GameObject> closeDelayRoot;
    engine::Handle<engine::Text> m_txtCloseDelayLeft;
    bool allowShowNow = false;
    std::vector<PromotBroadcastType> requireTypes;
    bool waitToShow = true;
    engine::Handle<engine::GameObject> itemRoot;
    engine::Handle<engine::GameObject> textInfoRoot;
    std::vector<engine::Handle<engine::GameObject>> showStateItems;
    std::vector<engine::Handle<engine::GameObject>> hideStateItems;
    float updateTimeInterval = 60;
    float updateTimeLeft = 0;
    std::optional<PromotResponseBroadcastInfo> broadcastInfo;
    engine::Handle<engine::Text> m_textInfo;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;

    static BroadcastControlConfig* GetConfig(BroadcastControlConfig*& config, const std::vector<PromotBroadcastType>& requireTypes);
    // Every slot takes the hub's loader of the resource (none for none), whatever type it names.
    template <typename T>
    static void GetInfoLoaders(std::vector<T>& infos, const PromotResponseResourceInfo* resourceInfo);
    // Forgets the shared records (a new run).
    static void Forget() { controlConfigs.clear(); }

    bool CheckControlConfig();
    void CheckInfoState();
    void DisplayInfo(const PromotResponseBroadcastInfo* info);
    void ToggleShowState(bool flag);
    void CheckInfos();
    void OnClickBroadcast();
    void OnCloseClick();

    void Start() override;
    void OnDisable() override { ignoreCheckSameInfo = true; }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static std::optional<DetailResourceInfo::LoaderKey> LoaderKeyOf(const PromotResponseResourceInfo* resourceInfo);
};

template <typename T>
void PromotBroadcast::GetInfoLoaders(std::vector<T>& infos, const PromotResponseResourceInfo* resourceInfo) {
    const auto key = LoaderKeyOf(resourceInfo);
    for (auto& info : infos) info.infoLoader = key;
}

}  // namespace PromotSystem
