#pragma once
// The offer wall: a window of the maker's games that pay coins for being installed. A tap on a
// game of the wall is kept in a stored click history; once the game is installed its reward waits
// for the claim, which moves it to the stored reward history and pays every waiting reward as one
// total through OnOfferWallReward. The window is made from its template on first show.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "promotion/net/json_custom.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

class PromotDetailFillItem;

class PromotOfferWallList : public engine::Component {
    ENGINE_COMPONENT(PromotOfferWallList)
public:
    struct OfferWallRecordData {
        std::string gameId;
        int rewardValue = 0;
        std::string gameUrl;  // the store link the install test reads
        JsonCustom::OrderedJson ToJsonValue() const;
    };
    using OfferWallRewardHandler = std::function<void(int)>;

    bool allowEscapeToClose = false;
    bool destroyToClose = true;
    engine::Handle<engine::GameObject> rootItem;

    // Raised once per claim with the total paid. One thread runs the game, so adding and removing
    // listeners needs no lock.
    static inline engine::Event<int> OnOfferWallReward;

    // The wall, made hidden from its template when there is none; none when it cannot be made.
    static PromotOfferWallList* Instance();
    static PromotOfferWallList* existing() { return _instance.Get(); }
    static void ShowOfferWall();
    static bool CheckAllowOfferWallButton();
    static bool CheckHasAddRewardEvent(bool logNullError);

    // The decimal whole number in `gtoken` (an optional '-' and digits, nothing else); 0 when it
    // is empty, not such a number or out of range (logged on request).
    static int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError);
    // The game has a description and a reward above 0: a lower one could never be paid.
    static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
    static void SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem);
    static void SetOfferWallRewardItemFlag(const std::vector<engine::Handle<PromotDetailFillItem>>* items,
                                           bool isOfferWallRewardItem);

    static void AddOfferWallItem(const PromotDetailFillItem* item);
    static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
    static void TryClaimOfferWallReward();
    static void CheckUpdateErrorRewardValue();
    static void CheckAutoClose();
    static void CheckInitedCacheData();

    // Read from the store on first use.
    static const std::vector<OfferWallRecordData>& offerWallClickHistory();
    static const std::vector<OfferWallRecordData>& offerWallRewardHistory();
    // Forgets what this run has read and the window; the listeners stay.
    static void Forget();

    void Show();
    void InitItems();
    void Close();
    bool IsInShowing() const;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static bool WaitsForClaim(const OfferWallRecordData& record);
    static void SaveClickHistory();

    static inline engine::Handle<PromotOfferWallList> _instance;
    static inline bool initedRecordDatas = false;
    static inline std::vector<OfferWallRecordData> _offerWallClickHistory;
    static inline std::vector<OfferWallRecordData> _offerWallRewardHistory;
};

void FromJson(const JsonCustom::Json& json, PromotOfferWallList::OfferWallRecordData& out);

}  // namespace PromotSystem
