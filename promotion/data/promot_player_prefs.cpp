/*
 * Keeps three lists of click records in memory and writes them to the engine preferences as JSON
 * text. The getters load a list through Cached at first use and return the live vector, the Check
 * methods search it, and the Add methods append a record and save at once. A caller that changes a
 * record in place must call the matching Save method to make the change last. Forget drops the
 * in-memory state, which also happens through a hook at engine shutdown.
 */
#include "promotion/data/promot_player_prefs.h"

#include <algorithm>
#include <optional>

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/engine_loop.h"

namespace PromotSystem {

using Records = std::vector<InnerInstallOtherRecordData>;

namespace {

struct RunState {
    // Keys that GetListValue has tried to read, whatever the outcome; Cached consults them for
    // empty lists.
    std::vector<std::string> initedListPrefsKeys;
    // No value means the list has not been loaded yet, which differs from a loaded list with no
    // records.
    std::optional<Records> innerInstall, innerFirstClick, broadcastFirstClick;
};

RunState& Run() {
    static RunState state;
    return state;
}

[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { PromotPlayerPrefs::Forget(); });

// Reads the list when it is not in use yet, or is empty and its key was not read this run.
Records& Cached(std::optional<Records>& cached, const char* key) {
    auto& keys = Run().initedListPrefsKeys;
    bool read = std::find(keys.begin(), keys.end(), key) != keys.end();
    // GetListValue notes the key before it reads, so a missing or unreadable value is tried once
    // and the empty list is then kept. A list that holds records is not reloaded, so unsaved
    // changes in it survive.
    if (!cached || (cached->empty() && !read)) cached = PromotPlayerPrefs::GetListValue<InnerInstallOtherRecordData>(key);
    return *cached;
}

}  // namespace

void InnerInstallOtherRecordData::ResetValues(const PromotResponseGameInfo* gameInfo, const std::string& account,
                                              const std::string& game, const std::string& broadcast) {
    // hasGame guards the reads through gameInfo, which AddBroadcastFirstClickEvent passes as null.
    bool hasGame = !PromotResponseGameInfo::IsNullOrEmpty(gameInfo);
    gameId = hasGame ? gameInfo->game_id : "";
    gameName = hasGame ? gameInfo->name : "";
    gameUrl = hasGame ? gameInfo->url : "";
    hasSendInnerInstallOther = false;
    hasSendInnerFirstClick = false;
    // The broadcast id decides where the game id goes. With game "7" and no broadcast,
    // promot_game_id is "7" and the account is kept; with broadcast "b", showBroadcast_game_id is
    // "7" and the account and promot_game_id are empty.
    showBroadcast_game_id = broadcast.empty() ? "" : game;
    promot_account_id = broadcast.empty() ? account : "";
    promot_game_id = broadcast.empty() ? game : "";
    promot_broadcast_id = broadcast;
}

// The names written here must stay equal to those FromJson reads, or the field is lost between
// runs.
JsonCustom::OrderedJson InnerInstallOtherRecordData::ToJsonValue() const {
    return {{"gameName", gameName},
            {"gameId", gameId},
            {"gameUrl", gameUrl},
            {"promot_account_id", promot_account_id},
            {"promot_game_id", promot_game_id},
            {"promot_broadcast_id", promot_broadcast_id},
            {"showBroadcast_game_id", showBroadcast_game_id},
            {"hasSendInnerInstallOther", hasSendInnerInstallOther},
            {"hasSendInnerFirstClick", hasSendInnerFirstClick}};
}

void FromJson(const JsonCustom::Json& json, InnerInstallOtherRecordData& out) {
    // The exception is caught in GetListValue, where one record that is not an object makes the
    // whole list read as empty.
    if (!json.is_object()) throw std::runtime_error("a record expects an object");
    using JsonCustom::Read;
    Read(json, "gameName", out.gameName);
    Read(json, "gameId", out.gameId);
    Read(json, "gameUrl", out.gameUrl);
    Read(json, "promot_account_id", out.promot_account_id);
    Read(json, "promot_game_id", out.promot_game_id);
    Read(json, "promot_broadcast_id", out.promot_broadcast_id);
    Read(json, "showBroadcast_game_id", out.showBroadcast_game_id);
    Read(json, "hasSendInnerInstallOther", out.hasSendInnerInstallOther);
    Read(json, "hasSendInnerFirstClick", out.hasSendInnerFirstClick);
}

// Returns the first match or null. The pointer leads into the list itself, so changes through it
// reach the next save, but adding a record may move the elements and leave it dangling.
InnerInstallOtherRecordData* InnerInstallOtherRecordData::CheckGetFromList_ByGameId(Records& list, const std::string& id) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.gameId == id; });
    return found == list.end() ? nullptr : &*found;
}

InnerInstallOtherRecordData* InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(Records& list, const std::string& id) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.promot_broadcast_id == id; });
    return found == list.end() ? nullptr : &*found;
}

bool PromotPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default goes through the same text comparison as a stored value. Stored text counts as
    // true only if it spells "true" in any case; "1" reads as false.
    std::string text = engine::PlayerPrefs::GetString(key, defaultValue ? "True" : "False");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

void PromotPlayerPrefs::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetString(key, value ? "True" : "False");
}

void PromotPlayerPrefs::NoteListKeyRead(const std::string& key) {
    auto& keys = Run().initedListPrefsKeys;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

bool PromotPlayerPrefs::ReadStoredText(const std::string& key, std::string& text) {
    // Tells a missing key from a stored empty text: the first returns false and leaves text alone,
    // the second returns true.
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    text = engine::PlayerPrefs::GetString(key);
    return true;
}

void PromotPlayerPrefs::StoreText(const std::string& key, const std::string& text) { engine::PlayerPrefs::SetString(key, text); }

Records& PromotPlayerPrefs::GetInnerInstallOtherRecordData() {
    return Cached(Run().innerInstall, InnerInstallOtherRecordDatasKey);
}

InnerInstallOtherRecordData* PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(const std::string& game_id) {
    return InnerInstallOtherRecordData::CheckGetFromList_ByGameId(GetInnerInstallOtherRecordData(), game_id);
}

// Appends without looking for an existing record of the same game; a caller that wants one per
// game asks CheckHasRecordInnerInstallOtherClickEvent first.
void PromotPlayerPrefs::AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* gameInfo, const std::string& account,
                                                       const std::string& game, const std::string& broadcast) {
    InnerInstallOtherRecordData record;
    record.ResetValues(gameInfo, account, game, broadcast);
    GetInnerInstallOtherRecordData().push_back(record);
    SaveInnerInstallOtheRecordData();
}

void PromotPlayerPrefs::SaveInnerInstallOtheRecordData() {
    // Going through the getter loads the stored list if nothing has used it yet, so an early save
    // does not replace stored records with an empty list.
    SetListValue(InnerInstallOtherRecordDatasKey, GetInnerInstallOtherRecordData());
}

Records& PromotPlayerPrefs::GetInnerFirstClickRecordData() {
    return Cached(Run().innerFirstClick, InnerFirstClickRecordDatasKey);
}

InnerInstallOtherRecordData* PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(const std::string& game_id) {
    return InnerInstallOtherRecordData::CheckGetFromList_ByGameId(GetInnerFirstClickRecordData(), game_id);
}

InnerInstallOtherRecordData& PromotPlayerPrefs::AddInnerFirstClickEvent(const PromotResponseGameInfo* gameInfo,
                                                                        const std::string& account, const std::string& game,
                                                                        const std::string& broadcast) {
    Records& list = GetInnerFirstClickRecordData();
    list.emplace_back().ResetValues(gameInfo, account, game, broadcast);
    // The save calls the getter again, but the list now holds a record and is not reloaded, so the
    // reference taken above stays valid. The returned record is valid until the list next grows or
    // is forgotten.
    SaveInnerFirstClickRecordData();
    return list.back();
}

void PromotPlayerPrefs::SaveInnerFirstClickRecordData() {
    SetListValue(InnerFirstClickRecordDatasKey, GetInnerFirstClickRecordData());
}

Records& PromotPlayerPrefs::GetBroadcastFirstClickRecordData() {
    return Cached(Run().broadcastFirstClick, BroadcastFirstClickRecordDatasKey);
}

InnerInstallOtherRecordData* PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent(const std::string& broadcast_Id) {
    return InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(GetBroadcastFirstClickRecordData(), broadcast_Id);
}

InnerInstallOtherRecordData& PromotPlayerPrefs::AddBroadcastFirstClickEvent(const std::string& game_id,
                                                                            const std::string& promot_broadcast_id) {
    Records& list = GetBroadcastFirstClickRecordData();
    // The record has no promoted game: gameId stays empty and, with a broadcast id given, game_id
    // lands in showBroadcast_game_id. Such records are therefore looked up by broadcast id.
    list.emplace_back().ResetValues(nullptr, "", game_id, promot_broadcast_id);
    SaveBroadcastFirstClickRecordData();
    return list.back();
}

void PromotPlayerPrefs::SaveBroadcastFirstClickRecordData() {
    SetListValue(BroadcastFirstClickRecordDatasKey, GetBroadcastFirstClickRecordData());
}

// Invalidates every list reference and record pointer handed out earlier. The preferences are
// untouched, so unsaved changes are lost and the next getter reads the stored text again.
void PromotPlayerPrefs::Forget() { Run() = RunState(); }

}  // namespace PromotSystem
