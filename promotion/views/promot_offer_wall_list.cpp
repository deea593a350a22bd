/*
 * Keeps two stored lists of game records, the clicked and the rewarded, and moves a record from
 * the first to the second when its game is found installed and the reward is claimed. The lists
 * are static and shared by the static methods, which work without any window; CheckInitedCacheData
 * loads them on first need, and changes are made in memory and then written back. The window
 * itself adds showing, hiding and closing. When the application regains focus, it first repairs
 * rewards stored as 0 and then closes itself if a reward is waiting.
 */
#include "promotion/views/promot_offer_wall_list.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/engine_loop.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/promot_item.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotOfferWallList, "PromotSystem.PromotOfferWallList", engine::Component,
                          ENGINE_METHOD(PromotOfferWallList, Show), ENGINE_METHOD(PromotOfferWallList, Close),
                          ENGINE_METHOD(PromotOfferWallList, InitItems))

using Records = std::vector<PromotOfferWallList::OfferWallRecordData>;

namespace {

// The constant exists only for the side effect of its initializer, which adds the hook. Forget
// leaves the listeners in place, so the event has to be cleared separately at shutdown.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        PromotOfferWallList::Forget();
        PromotOfferWallList::OnOfferWallReward.Clear();
    });

bool Holds(const Records& list, const std::string& gameId) {
    return std::any_of(list.begin(), list.end(), [&](const auto& record) { return record.gameId == gameId; });
}

// A record stores only the link, while the hub tests a whole game info, so a blank info carrying
// just the link is passed. This holds as long as the install test needs no other field.
bool UrlInstalled(PromotSystemManagers& hub, const std::string& gameUrl) {
    PromotResponseGameInfo probe;
    probe.url = gameUrl;
    return hub.IsInstalled(probe);
}

JsonCustom::OrderedJson RecordsJson(const Records& list) {
    JsonCustom::OrderedJson json = JsonCustom::OrderedJson::array();
    for (const auto& record : list) json.push_back(record.ToJsonValue());
    return json;
}

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// The key names are the stored format: FromJson reads the same three, so renaming one on one side
// only would lose that value from records already saved.
JsonCustom::OrderedJson PromotOfferWallList::OfferWallRecordData::ToJsonValue() const {
    return {{"gameId", gameId}, {"rewardValue", rewardValue}, {"gameUrl", gameUrl}};
}

void FromJson(const JsonCustom::Json& json, PromotOfferWallList::OfferWallRecordData& out) {
    if (!json.is_object()) throw std::runtime_error("a record expects an object");
    JsonCustom::Read(json, "gameId", out.gameId);
    JsonCustom::Read(json, "rewardValue", out.rewardValue);
    JsonCustom::Read(json, "gameUrl", out.gameUrl);
}

void PromotOfferWallList::VisitFields(engine::FieldVisitor& v) {
    v.Field("allowEscapeToClose", allowEscapeToClose);
    v.Field("destroyToClose", destroyToClose);
    v.Field("rootItem", rootItem);
}

PromotOfferWallList* PromotOfferWallList::Instance() {
    // InitItems runs only when CheckAndCreate reports success, so calling Instance again does not
    // hide a wall that is already showing.
    if (!_instance && PromotItem::CheckAndCreate(_instance, false)) _instance->InitItems();
    return _instance.Get();
}

void PromotOfferWallList::ShowOfferWall() {
    if (!CheckAllowOfferWallButton()) {
        PromotDebug::LogError("not allow to show PromotOfferWall");
        return;
    }
    // The result is ignored on purpose of the flow: a missing listener is logged but the wall
    // still opens. The claim itself refuses to run without a listener.
    CheckHasAddRewardEvent(true);
    if (PromotOfferWallList* wall = Instance()) wall->Show();
}

bool PromotOfferWallList::CheckAllowOfferWallButton() {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return hub && hub->CheckAllowOfferWallButton();
}

bool PromotOfferWallList::CheckHasAddRewardEvent(bool logNullError) {
    if (OnOfferWallReward.Count() > 0) return true;
    if (logNullError) PromotDebug::LogError("Didn't Add PromotOfferWallList.OnOfferWallReward Events");
    return false;
}

int PromotOfferWallList::GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
    const std::string& text = gameInfo.gtoken;
    int value = 0;
    // from_chars takes exactly an optional '-' and decimal digits: no blanks, '+', or "0x".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects trailing text: "120" gives 120, but "12a" stops before the "a" and
    // becomes 0. A number too large for an int sets the error and also becomes 0.
    if (error != std::errc() || end != text.data() + text.size()) value = 0;
    if (value == 0 && logEmptyError) PromotDebug::LogError("Error Offer Wall Token Value: (" + text + ")");
    return value;
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
    return !gameInfo.gtoken_desc.empty() && GetOfferWallRewardValue(gameInfo, false) > 0;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem) {
    if (item) item->isOfferWallRewardItem = isOfferWallRewardItem;
}

// A null list is ignored, and a null entry is passed on to the overload above, which skips it.
void PromotOfferWallList::SetOfferWallRewardItemFlag(const std::vector<engine::Handle<PromotDetailFillItem>>* items,
                                                     bool isOfferWallRewardItem) {
    if (!items) return;
    for (const auto& item : *items) SetOfferWallRewardItemFlag(item.Get(), isOfferWallRewardItem);
}

// Loads both lists once; until Forget resets the flag, the copies in memory are what the methods
// work on. Anything that reads or changes the lists must call this first.
void PromotOfferWallList::CheckInitedCacheData() {
    if (initedRecordDatas) return;
    _offerWallClickHistory = PromotPlayerPrefs::GetListValue<OfferWallRecordData>(PromotPlayerPrefs::OfferWallClickHistoryKey);
    _offerWallRewardHistory = PromotPlayerPrefs::GetListValue<OfferWallRecordData>(PromotPlayerPrefs::OfferWallRewardHistoryKey);
    initedRecordDatas = true;
}

const Records& PromotOfferWallList::offerWallClickHistory() {
    CheckInitedCacheData();
    return _offerWallClickHistory;
}

const Records& PromotOfferWallList::offerWallRewardHistory() {
    CheckInitedCacheData();
    return _offerWallRewardHistory;
}

// The click list must be loaded before this runs, since it writes whatever memory holds; on an
// unloaded list that would replace the stored records with none.
void PromotOfferWallList::SaveClickHistory() {
    PromotPlayerPrefs::SetListValue(PromotPlayerPrefs::OfferWallClickHistoryKey, _offerWallClickHistory);
}

// Records a tapped game once. It is skipped when it is already in the click list, or when it was
// rewarded before and is still installed. A rewarded game that is no longer installed is recorded
// again.
void PromotOfferWallList::AddOfferWallItem(const PromotDetailFillItem* item) {
    if (!item || !item->isOfferWallRewardItem) {
        PromotDebug::Log("Ignore not offer wall item");
        return;
    }
    const auto& game = item->info();
    if (!game || !CheckAllowOfferWall(*game)) {
        PromotDebug::Log("Ignore empty offer wall reward Infos item");
        return;
    }
    CheckInitedCacheData();
    const bool inClick = Holds(_offerWallClickHistory, game->game_id);
    // Searched only when the click list has no match, so the warning below shows False for the
    // reward list whenever the click list matched.
    const bool inReward = !inClick && Holds(_offerWallRewardHistory, game->game_id);
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    const bool paidAndInstalled = inReward && hub && hub->IsInstalled(*game);
    if (!inClick && !paidAndInstalled) {
        // CheckAllowOfferWall has already required a value above 0, so the record starts out
        // payable once the game is installed.
        _offerWallClickHistory.push_back({game->game_id, GetOfferWallRewardValue(*game, true), game->url});
        SaveClickHistory();
        return;
    }
    PromotDebug::LogWarning(engine::Format(
        "offer wall Ignore already exist item. containedInClickHistory:({0}), containedInRewardHistory:({1}), "
        "isRewardAndInstalled:({2})",
        TrueFalse(inClick), TrueFalse(inReward), TrueFalse(paidAndInstalled)));
}

// A record with a reward of 0 does not wait even if its game is installed; it stays in the click
// list until CheckUpdateErrorRewardValue finds a value for it. Without a hub nothing can be
// tested, so nothing waits.
bool PromotOfferWallList::WaitsForClaim(const OfferWallRecordData& record) {
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    return record.rewardValue > 0 && hub && UrlInstalled(*hub, record.gameUrl);
}

bool PromotOfferWallList::CheckNeedClaimReward(bool requireHasAddRewardEvent) {
    if (requireHasAddRewardEvent && !CheckHasAddRewardEvent(false)) return false;
    if (!PromotSystemManagers::existing()) return false;
    CheckInitedCacheData();
    return std::any_of(_offerWallClickHistory.begin(), _offerWallClickHistory.end(), WaitsForClaim);
}

// Splits the click list into installed and other games, pays the installed ones as one sum and
// keeps the rest in their order. Without a listener it returns before touching anything, so the
// rewards stay claimable.
void PromotOfferWallList::TryClaimOfferWallReward() {
    if (!CheckHasAddRewardEvent(true)) return;
    CheckInitedCacheData();
    Records claimed, kept;
    // Summed in 64 bits and capped afterwards, because the event carries an int: two rewards of
    // 2000000000 add up to 4000000000 and are paid as 2147483647.
    std::int64_t total = 0;
    for (auto& record : _offerWallClickHistory) {
        if (!WaitsForClaim(record)) {
            kept.push_back(std::move(record));
            continue;
        }
        total += record.rewardValue;
        claimed.push_back(std::move(record));
    }
    const int paid = static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
    // This must happen even when nothing was claimed, before the early return below: the loop has
    // moved the records out, and the old list holds only emptied ones.
    _offerWallClickHistory = std::move(kept);
    _offerWallRewardHistory.insert(_offerWallRewardHistory.end(), claimed.begin(), claimed.end());
    PromotDebug::Log(engine::Format("TryClaimOfferWallReward. InstalledCount:({0}), totalRewardValue:({1}). Detail:\n{2}",
                                    claimed.size(), paid, JsonCustom::WriteBody(RecordsJson(claimed))));
    if (claimed.empty()) return;
    {
        // The histories and what the listeners store for the reward (the coins) land together, so
        // a kill can neither pay twice nor keep a claim without its coins.
        engine::PrefsTransaction group;
        SaveClickHistory();
        PromotPlayerPrefs::SetListValue(PromotPlayerPrefs::OfferWallRewardHistoryKey, _offerWallRewardHistory);
        // Both lists are already updated here, so a listener that asks CheckNeedClaimReward no
        // longer sees the claimed records.
        OnOfferWallReward.Invoke(paid);
    }
    // Runs after the block above has ended the transaction, so the hub's cleanup is not part of
    // the grouped write.
    if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->CheckAndRemoveInstallGames();
}

// Gives records stored with a reward of 0 the value the hub's game lists now carry, matched by
// game id. Records with any other value are left alone.
void PromotOfferWallList::CheckUpdateErrorRewardValue() {
    CheckInitedCacheData();
    PromotSystemManagers* hub = PromotSystemManagers::existing();
    // With no promoted games in the hub the pass is skipped altogether, which also avoids a
    // warning for each record.
    if (_offerWallClickHistory.empty() || !hub || hub->promotGames.empty()) return;
    bool changed = false;
    for (auto& record : _offerWallClickHistory) {
        if (record.rewardValue != 0) continue;
        const PromotResponseGameInfo* game = nullptr;
        // The promoted list is searched first, so it wins when both lists hold the same id.
        for (const auto* list : {&hub->promotGames, &hub->unPromotGames}) {
            auto found = std::find_if(list->begin(), list->end(), [&](const auto& g) { return g.game_id == record.gameId; });
            if (found != list->end()) {
                game = &*found;
                break;
            }
        }
        if (!game) {
            PromotDebug::LogWarning("didn't find target game info. game id:(" + record.gameId + ")");
            continue;
        }
        const int value = GetOfferWallRewardValue(*game, true);
        if (value == 0) continue;
        PromotDebug::LogWarning(engine::Format("CheckUpdateErrorRewardValue. game id:({0}). Reward Value change from:({1}) to:({2})",
                                               record.gameId, record.rewardValue, value));
        record.rewardValue = value;
        changed = true;
    }
    if (changed) SaveClickHistory();
}

void PromotOfferWallList::CheckAutoClose() {
    PromotOfferWallList* wall = existing();
    if (!wall) {
        PromotDebug::Log("PromotOfferWallList.CheckAutoClose. null instance. not need close");
        return;
    }
    const bool shown = wall->IsInShowing();
    // Passing false counts a waiting reward even when no listener is registered yet.
    const bool waiting = CheckNeedClaimReward(false);
    PromotDebug::Log(engine::Format("PromotOfferWallList.CheckAutoClose. inShowingFlag:({0}), waitForClaimFlag:({1})",
                                    TrueFalse(shown), TrueFalse(waiting)));
    if (!shown || !waiting) return;
    // Close may destroy the window, so the wall pointer must not be used after this call. The
    // reward is not claimed here; it stays waiting in the click list.
    wall->Close();
    if (PromotSystemManagers* hub = PromotSystemManagers::existing()) hub->CheckAndRemoveInstallGames();
}

// Clears memory only: the stored lists are untouched and are read again on next use. The window
// object is not destroyed, just no longer referred to.
void PromotOfferWallList::Forget() {
    _instance = {};
    initedRecordDatas = false;
    _offerWallClickHistory.clear();
    _offerWallRewardHistory.clear();
}

void PromotOfferWallList::Show() {
    gameObject()->SetActive(true);
    // InitItems leaves the root item hidden on a new wall, so activating the window object alone
    // would show nothing, and IsInShowing needs both active.
    if (rootItem) rootItem->SetActive(true);
}

void PromotOfferWallList::InitItems() {
    if (rootItem) rootItem->SetActive(false);
}

void PromotOfferWallList::Close() {
    if (!destroyToClose) {
        gameObject()->SetActive(false);
        return;
    }
    // The handle is dropped only if it refers to this window, so closing a stray copy does not
    // detach the current wall. With it empty, the next Instance call makes a new window.
    if (_instance.Get() == this) _instance = {};
    engine::Destroy(gameObject());
}

bool PromotOfferWallList::IsInShowing() const {
    return gameObject()->activeInHierarchy() && rootItem && rootItem->activeSelf();
}

void PromotOfferWallList::Update() {
    if (allowEscapeToClose && IsInShowing() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void PromotOfferWallList::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // The repair comes first so that a record whose reward was 0 until now can already count as
    // waiting in CheckAutoClose.
    CheckUpdateErrorRewardValue();
    CheckAutoClose();
}

}  // namespace PromotSystem
