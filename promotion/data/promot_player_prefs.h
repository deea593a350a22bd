/*
 * Converts lists of records to and from JSON text under fixed preference keys and gives access to
 * the live lists. A record type plugs into the two templates by offering FromJson and ToJsonValue.
 * The templates reach the preferences through small private helpers, so users of this header need
 * not include the engine's preferences header. The record getters return references to shared
 * lists, and edits made through them last beyond the run only after the matching Save call.
 */
#pragma once
// What the promotion library remembers across runs, in the preferences under "PromotSystem."
// keys: the one-time install report, clicks that may lead to install reports, first clicks on
// games and broadcasts. Each list is read once per run and then changed in place.

#include <string>
#include <vector>

#include "promotion/net/json_custom.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

// One remembered click, in one of two forms told apart by promot_broadcast_id. When that is empty,
// the account and promot_game_id describe the origin; otherwise showBroadcast_game_id does.
// ResetValues keeps the unused side empty.
struct InnerInstallOtherRecordData {
    std::string gameName, gameId, gameUrl;
    std::string promot_account_id, promot_game_id, promot_broadcast_id, showBroadcast_game_id;
    // Both flags start false, are cleared by ResetValues and are stored with the record, so what
    // they mark carries over to the next run once the list is saved.
    bool hasSendInnerInstallOther = false;
    bool hasSendInnerFirstClick = false;

    void ResetValues(const PromotResponseGameInfo* gameInfo, const std::string& account, const std::string& game,
                     const std::string& broadcast);
    // For gameId "5" without a broadcast this gives "5"; with broadcast "b" and
    // showBroadcast_game_id "7" it gives "7". The reference points into the record and must not
    // outlive it.
    const std::string& GetSendGameId() const { return promot_broadcast_id.empty() ? gameId : showBroadcast_game_id; }
    JsonCustom::OrderedJson ToJsonValue() const;
    static InnerInstallOtherRecordData* CheckGetFromList_ByGameId(std::vector<InnerInstallOtherRecordData>& list,
                                                                  const std::string& gameId);
    static InnerInstallOtherRecordData* CheckGetFromList_ByBroadcastId(std::vector<InnerInstallOtherRecordData>& list,
                                                                       const std::string& broadcastId);
};
// Sits outside the struct so that GetListValue can call it unqualified and have the overload
// chosen by record type.
void FromJson(const JsonCustom::Json& json, InnerInstallOtherRecordData& out);

class PromotPlayerPrefs {
public:
    // These strings are the storage names themselves: changing one makes values saved by earlier
    // runs unreachable.
    static constexpr const char* HasSendInstallEventKey = "PromotSystem.HasSendInstallEvent";
    static constexpr const char* InnerInstallOtherRecordDatasKey = "PromotSystem.InnerInstallOtherRecordDatas";
    static constexpr const char* InnerFirstClickRecordDatasKey = "PromotSystem.InnerFirstClickRecordDatas";
    static constexpr const char* BroadcastFirstClickRecordDatasKey = "PromotSystem.BroadcastFirstClickRecordDatas";
    static constexpr const char* OfferWallClickHistoryKey = "PromotSystem.OfferWallClickHistory";
    static constexpr const char* OfferWallRewardHistoryKey = "PromotSystem.OfferWallRewardHistory";

    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    // Reads as false until SetHasSendInstalledEvent has stored a value.
    static bool hasSendInstalledEvent() { return GetBool(HasSendInstallEventKey, false); }
    static void SetHasSendInstalledEvent(bool value) { SetBool(HasSendInstallEventKey, value); }

    // A stored list of records (each read by FromJson and written by ToJsonValue); a missing or
    // unreadable value reads as an empty list. The key counts as read for this run.
    template <typename T>
    static std::vector<T> GetListValue(const std::string& key);
    template <typename T>
    static void SetListValue(const std::string& key, const std::vector<T>& value);

    // The live list, not a copy. Adding to it may invalidate references and pointers to its
    // records.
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

private:
    static void NoteListKeyRead(const std::string& key);
    static bool ReadStoredText(const std::string& key, std::string& text);
    static void StoreText(const std::string& key, const std::string& text);
};

template <typename T>
std::vector<T> PromotPlayerPrefs::GetListValue(const std::string& key) {
    // Noted before the read, so that a missing or broken value also counts as read and Cached does
    // not parse it again on each access.
    NoteListKeyRead(key);
    std::string text;
    if (!ReadStoredText(key, text)) return {};
    struct List {
        std::vector<T> items;
    } list;
    struct Reader {
        static void Read(const JsonCustom::Json& json, List& out) {
            if (!json.is_array()) throw std::runtime_error("a stored list expects an array");
            for (JsonValue item : json) {
                // A fresh record for each item keeps values of the previous item from carrying
                // over; T must therefore be default constructible.
                T record;
                FromJson(item, record);
                out.items.push_back(std::move(record));
            }
        }
    };
    // Reading is all or nothing: if the third of three records throws, the two already collected
    // are dropped too and the result is empty. The stored text stays as it was until the next save
    // of that key.
    try {
        JsonDocument document(text);
        Reader::Read(document.root(), list);
    } catch (const std::exception& e) {
        PromotDebug::LogError("Json To List Error. json: " + text + " -> Exception:" + e.what());
        return {};
    }
    // The explicit move is needed because items is a member of a local object, and returning a
    // member would otherwise copy the vector.
    return std::move(list.items);
}

template <typename T>
void PromotPlayerPrefs::SetListValue(const std::string& key, const std::vector<T>& value) {
    // Starting from an explicit array lets an empty list be stored as an array, the only form
    // GetListValue accepts. The whole list is rewritten each time, in its current order.
    JsonCustom::OrderedJson list = JsonCustom::OrderedJson::array();
    for (const auto& record : value) list.push_back(record.ToJsonValue());
    StoreText(key, JsonCustom::WriteBody(list));
}

}  // namespace PromotSystem
