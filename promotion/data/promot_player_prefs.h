#pragma once
// What the promotion library remembers across runs, in the preferences under "PromotSystem."
// keys: the one-time install report, clicks that may lead to install reports, first clicks on
// games and broadcasts. Each list is read once per run and then changed in place.

#include <string>
#include <vector>

#include "promotion/net/json_custom.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

struct InnerInstallOtherRecordData {
    std::string gameName, gameId, gameUrl;
    std::string promot_account_id, promot_game_id, promot_broadcast_id, showBroadcast_game_id;
    bool hasSendInnerInstallOther = false;
    bool hasSendInnerFirstClick = false;

    void ResetValues(const PromotResponseGameInfo* gameInfo, const std::string& account, const std::string& game,
                     const std::string& broadcast);
    const std::string& GetSendGameId() const { return promot_broadcast_id.empty() ? gameId : showBroadcast_game_id; }
    JsonCustom::OrderedJson ToJsonValue() const;
    static InnerInstallOtherRecordData* CheckGetFromList_ByGameId(std::vector<InnerInstallOtherRecordData>& list,
                                                                  const std::string& gameId);
    static InnerInstallOtherRecordData* CheckGetFromList_ByBroadcastId(std::vector<InnerInstallOtherRecordData>& list,
                                                                       const std::string& broadcastId);
};
void FromJson(const JsonCustom::Json& json, InnerInstallOtherRecordData& out);

class PromotPlayerPrefs {
public:
    static constexpr const char* HasSendInstallEventKey = "PromotSystem.HasSendInstallEvent";
    static constexpr const char* InnerInstallOtherRecordDatasKey = "PromotSystem.InnerInstallOtherRecordDatas";
    static constexpr const char* InnerFirstClickRecordDatasKey = "PromotSystem.InnerFirstClickRecordDatas";
    static constexpr const char* BroadcastFirstClickRecordDatasKey = "PromotSystem.BroadcastFirstClickRecordDatas";
    static constexpr const char* OfferWallClickHistoryKey = "PromotSystem.OfferWallClickHistory";
    static constexpr const char* OfferWallRewardHistoryKey = "PromotSystem.OfferWallRewardHistory";

    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool hasSendInstalledEvent() { return GetBool(HasSendInstallEventKey, false); }
    static void SetHasSendInstalledEvent(bool value) { SetBool(HasSendInstallEventKey, value); }

    static std::vector<InnerInstallOtherRecordData> GetListValue(const std::string& key);
    static void SetListValue(const std::string& key, const std::vector<InnerInstallOtherRecordData>& value);

    static std::vector<InnerInstallOtherRecordData>& GetInnerInstallOtherRecordData();
    static InnerInstallOtherRecordData* CheckHasRecordInnerInstallOtherClickEvent(const std::string& game_id);
    static void AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* gameInfo, const std::string& account,
                                               const std::string& game, const std::string& broadcast);
    static void SaveInnerInstallOtheRecordData();

    static std::vector<InnerInstallOtherRecordData>& GetInnerFirstClickRecordData();
    static InnerInstallOtherRecordData* CheckHasRecordInnerFirstClickEvent(const std::string& game_id);
    static InnerInstallOtherRecordData& AddInnerFirstClickEvent(const PromotResponseGameInfo* gameInfo,
                                                                const std::string& account, const std::string& game,
                                                                const std::string& broadcast);
    static void SaveInnerFirstClickRecordData();

    static std::vector<InnerInstallOtherRecordData>& GetBroadcastFirstClickRecordData();
    static InnerInstallOtherRecordData* CheckHasRecordBroadcastFirstClickEvent(const std::string& broadcast_Id);
    static InnerInstallOtherRecordData& AddBroadcastFirstClickEvent(const std::string& game_id,
                                                                    const std::string& promot_broadcast_id);
    static void SaveBroadcastFirstClickRecordData();

    // Forgets what this run has read (a new run).
    static void Forget();
};

}  // namespace PromotSystem
