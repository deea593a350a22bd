// The hub's click and install records: a stored install record and first click per clicked game
// (or per broadcast without a game), the first-click and each-click queues sent one record at a
// time, and the scan that reports a clicked game once it is installed.

#include <algorithm>

#include "promotion/data/promot_platform.h"
#include "promotion/data/promot_player_prefs.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
using Record = InnerInstallOtherRecordData;

// Records clicks on promoted games and broadcasts, and reports them and the installs that follow.
// A click updates the stored records in PromotPlayerPrefs and fills two queues in memory;
// CheckSendFirstClickAndEachClickEvent, run each frame, sends from them one record at a time,
// first clicks ahead. The nowSend members mark a request in flight, and the send counters tell its
// reply from that of a request given up by ClearInFlightRecords. Installs are found by a separate
// scan, started by focus, a scene change or a timer.
const char* TrueFalse(bool on) { return on ? "True" : "False"; }

// A first click is kept per game, or per broadcast when it names no game.
bool SameFirstClick(const Record& a, const Record& b) {
    // A click with a game and one without never match, even if both carry the same broadcast id.
    if (a.gameId.empty() != b.gameId.empty()) return false;
    return a.gameId.empty() ? a.promot_broadcast_id == b.promot_broadcast_id : a.gameId == b.gameId;
}

// Returns the stored record itself, or null if there is none. Callers change it in place and must
// then save the list it belongs to, which differs for games and broadcasts.
Record* StoredFirstClick(const Record& record) {
    return record.gameId.empty() ? PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent(record.promot_broadcast_id)
                                 : PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(record.gameId);
}
}  // namespace

// A missing row or game is passed on as null, which the overload below logs and ignores.
void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotDetailFillItem* item) {
    CheckAddInnerInstallOtherAndClickEvent(item && item->info() ? &*item->info() : nullptr, "");
}

void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo* gameInfo,
                                                                  const std::string& broadcast_Id) {
    if (PromotResponseGameInfo::IsNullOrEmpty(gameInfo)) {
        PromotDebug::LogError("CheckAddInnerInstallOtherAndClickEvent: the click names no game");
        return;
    }
    const std::string& gameId = gameInfo->game_id;
    Record* oldData = PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(gameId);
    // A reported install counts again only once the game is gone from the device.
    const bool allowAddCheckInstallFlag = !oldData || (oldData->hasSendInnerInstallOther && !IsInstalled(*gameInfo));
    PromotDebug::Log("CheckAddInnerInstallOtherAndClickEvent: GameID:(" + gameId + "), oldData:(" + TrueFalse(oldData) +
                     "), allowAddCheckInstallFlag:(" + TrueFalse(allowAddCheckInstallFlag) + ")");

    const bool special = promotGamesInfo.CheckIfInSpecialGameList(gameId);
    // The pair says who gets the credit. A special game sends no account but the running game's
    // id; an ordinary game sends the account; an ordinary game clicked through a broadcast sends
    // both.
    const std::string account = special ? "" : promotFlag.account_id;
    const std::string promotGame = special || !broadcast_Id.empty() ? promotFlag.game_id : "";

    // No record: one is added. Reported and since uninstalled: the old one is reset and reused, so
    // a game keeps a single record. Not yet reported: it is left alone and the install scan still
    // finds it.
    if (allowAddCheckInstallFlag) {
        if (oldData) {
            oldData->ResetValues(gameInfo, account, promotGame, broadcast_Id);
            PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
        } else {
            PromotPlayerPrefs::AddInnerInstallOtherClickEvent(gameInfo, account, promotGame, broadcast_Id);
        }
    }

    // The first-click record is made once and kept. Later clicks find it again, and
    // QueueFirstClick uses its sent flag to decide whether it still has to go out.
    const Record* firstClick = PromotPlayerPrefs::CheckHasRecordInnerFirstClickEvent(gameId);
    if (!firstClick) firstClick = &PromotPlayerPrefs::AddInnerFirstClickEvent(gameInfo, account, promotGame, broadcast_Id);
    QueueFirstClick(*firstClick);

    // Built anew for each click and put straight into the queue in memory, without being added to
    // the stored records here.
    Record eachClick;
    eachClick.ResetValues(gameInfo, account, promotGame, broadcast_Id);
    waitForSendEachClickDatas.push_back(std::move(eachClick));
}

void PromotSystemManagers::CheckAddBroadcastClickEvent(const std::string& broadcast_Id) {
    Record* oldData = PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent(broadcast_Id);
    // As long as the first click is unsent, a new click refreshes the stored record; once sent, it
    // stays untouched.
    const bool allowAddCheckFlag = !oldData || !oldData->hasSendInnerFirstClick;
    PromotDebug::Log("CheckAddBroadcastClickkEvent: GameID:(" + promotFlag.game_id + "), oldData:(" + TrueFalse(oldData) +
                     "), allowAddCheckFlag:(" + TrueFalse(allowAddCheckFlag) + ")");
    if (allowAddCheckFlag) {
        if (oldData) {
            oldData->ResetValues(nullptr, "", promotFlag.game_id, broadcast_Id);
            PromotPlayerPrefs::SaveBroadcastFirstClickRecordData();
        } else {
            // With no old record the flag above is true, so this branch always fills oldData
            // before it is dereferenced below.
            oldData = &PromotPlayerPrefs::AddBroadcastFirstClickEvent(promotFlag.game_id, broadcast_Id);
        }
    }
    const Record record = *oldData;
    QueueFirstClick(record);
    waitForSendEachClickDatas.push_back(record);
}

// The record in flight counts as waiting too; otherwise a second click during the request would
// queue the same first click again.
bool PromotSystemManagers::IsFirstClickWaiting(const Record& record) const {
    if (nowSendFirstClickData && SameFirstClick(*nowSendFirstClickData, record)) return true;
    return std::any_of(waitForSendFirstClickDatas.begin(), waitForSendFirstClickDatas.end(),
                       [&](const Record& waiting) { return SameFirstClick(waiting, record); });
}

void PromotSystemManagers::QueueFirstClick(const Record& record) {
    if (!record.hasSendInnerFirstClick && !IsFirstClickWaiting(record)) waitForSendFirstClickDatas.push_back(record);
}

void PromotSystemManagers::CheckSendFirstClickAndEachClickEvent() {
    // Both kinds share one slot: while either request is unanswered, nothing from either queue is
    // sent.
    if (nowSendFirstClickData || nowSendEachClickData) return;
    while (!waitForSendFirstClickDatas.empty()) {
        Record record = std::move(waitForSendFirstClickDatas.front());
        waitForSendFirstClickDatas.erase(waitForSendFirstClickDatas.begin());
        // The queued copy may be out of date, because a late success can have marked the stored
        // record after the copy was queued. Such a record is dropped and the next one is tried in
        // the same call.
        const Record* stored = StoredFirstClick(record);
        if (stored && stored->hasSendInnerFirstClick) continue;
        SendGameInnerFirstClickEvent(record);
        return;
    }
    // Each-clicks go only when no first click is left. With first clicks A (already sent) and B
    // waiting, this call drops A and sends B; the each-clicks wait for a later frame.
    if (waitForSendEachClickDatas.empty()) return;
    Record record = std::move(waitForSendEachClickDatas.front());
    waitForSendEachClickDatas.erase(waitForSendEachClickDatas.begin());
    SendGameInnerEachClickEvent(record);
}

void PromotSystemManagers::SendGameInnerFirstClickEvent(const Record& record) {
    // Set before the request starts, so a reply that comes at once finds the mark and can clear
    // it.
    nowSendFirstClickData = record;
    const unsigned sendId = ++firstClickSendId_;
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::SendGameInnerFirstClickEvent(
        record.GetSendGameId(), record.promot_account_id, record.promot_game_id, record.promot_broadcast_id,
        [self, record, sendId](PromotResponseBodyBaseMessage& reply) {
            if (self) self->SendGameInnerFirstClickEventSuccess(record, sendId, reply);
        },
        [self, record, sendId](const std::string& text) {
            if (self) self->SendGameInnerFirstClickEventFail(record, sendId, text);
        }));
}

void PromotSystemManagers::SendGameInnerFirstClickEventSuccess(const Record& record, unsigned sendId,
                                                               const PromotResponseBodyBaseMessage& reply) {
    Record sent = record;
    sent.hasSendInnerFirstClick = true;
    PromotDebug::Log("SendGameInnerFirstClickEventSuccess:" + reply.ResponeState() +
                     " -> Data:" + JsonCustom::WriteBody(sent.ToJsonValue()));
    // The stored flag is set even for an outdated sendId, because the server did get the click.
    // The id guards only the in-flight mark, which may already belong to a newer request.
    if (Record* stored = StoredFirstClick(record)) stored->hasSendInnerFirstClick = true;
    if (record.gameId.empty())
        PromotPlayerPrefs::SaveBroadcastFirstClickRecordData();
    else
        PromotPlayerPrefs::SaveInnerFirstClickRecordData();
    if (sendId == firstClickSendId_) nowSendFirstClickData.reset();
}

void PromotSystemManagers::SendGameInnerFirstClickEventFail(const Record& record, unsigned sendId, const std::string& text) {
    PromotDebug::LogError("SendGameInnerFirstClickEventFail:" + text);
    // An outdated failure needs no action: ClearInFlightRecords has already put the click back
    // into the queue.
    if (sendId != firstClickSendId_) return;
    // The each-click mark is set within the same call, so neither queue can slip a request in
    // between.
    nowSendFirstClickData.reset();
    // Still unsent: the game's next click queues it again. This click is reported at least once.
    SendGameInnerEachClickEvent(record);
}

// Success and failure end alike in SendGameInnerEachClickEventDone, so a failed each-click is
// logged and not sent again.
void PromotSystemManagers::SendGameInnerEachClickEvent(const Record& record) {
    nowSendEachClickData = record;
    const unsigned sendId = ++eachClickSendId_;
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::SendGameInnerEachClickEvent(
        record.GetSendGameId(), record.promot_account_id, record.promot_game_id, record.promot_broadcast_id,
        [self, sendId](PromotResponseBodyBaseMessage& reply) {
            PromotDebug::Log("SendGameInnerEachClickEventSuccess:" + reply.ResponeState());
            if (self) self->SendGameInnerEachClickEventDone(sendId);
        },
        [self, sendId](const std::string& text) {
            PromotDebug::LogError("SendGameInnerEachClickEventFail:" + text);
            if (self) self->SendGameInnerEachClickEventDone(sendId);
        }));
}

void PromotSystemManagers::SendGameInnerEachClickEventDone(unsigned sendId) {
    if (sendId == eachClickSendId_) nowSendEachClickData.reset();
}

void PromotSystemManagers::CheckSendInnerInstallOtherEvent() {
    // One install at a time: the scan runs again as soon as the one in flight is answered.
    if (nowSendInstallOtherData) {
        // A time of now counts as due already, but CheckInnerInstallOtherScanTime waits until
        // nowSendInstallOtherData is cleared.
        nextSendInnerInstallOtherEventTime = NowTime();
        return;
    }
    // The value -1 switches the timer off. It stays so if the loop finds nothing to report, and
    // then a focus or scene change has to start the next scan.
    nextSendInnerInstallOtherEventTime = -1;
    for (const Record& record : PromotPlayerPrefs::GetInnerInstallOtherRecordData()) {
        if (record.hasSendInnerInstallOther) continue;
        if (!PromotPlatform::IsInstalled(ResolvedPlatform(), record.gameUrl,
                                         simulateInstallInEditor ? simulateInstallPercent : 0))
            continue;
        nowSendInstallOtherData = record;
        // One record per scan, the next scan later. With three unreported installs and an offset
        // of 60, a scan at 100 sends the first and plans 160 for the second. A failed record keeps
        // its unsent flag and is picked up again.
        nextSendInnerInstallOtherEventTime = NowTime() + minSendEventOffsetTime;
        const unsigned sendId = ++installSendId_;
        engine::Handle<PromotSystemManagers> self(this);
        StartCoroutine(ServerConnector::SendGameInnerInstallOtherEvent(
            record.GetSendGameId(), record.promot_account_id, record.promot_game_id, record.promot_broadcast_id,
            [self, record, sendId](PromotResponseBodyBaseMessage& reply) {
                if (self) self->SendInnerInstallOtherEventSuccess(record, sendId, reply);
            },
            [self, sendId](const std::string& text) {
                if (self) self->SendInnerInstallOtherEventFail(sendId, text);
            }));
        return;
    }
}

void PromotSystemManagers::SendInnerInstallOtherEventSuccess(const Record& record, unsigned sendId,
                                                             const PromotResponseBodyBaseMessage& reply) {
    PromotDebug::Log("SendInnerInstallOtherEventSuccess:" + reply.ResponeState());
    // Looked up again by game id, since the captured record is a copy and setting its flag would
    // change nothing in the store.
    if (Record* stored = PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent(record.gameId)) {
        stored->hasSendInnerInstallOther = true;
        PromotPlayerPrefs::SaveInnerInstallOtheRecordData();
    } else {
        PromotDebug::Log("SendInnerInstallOtherEventSuccess. nowSendInstallOtherData shouldn't been null value");
    }
    if (sendId == installSendId_) nowSendInstallOtherData.reset();
}

// Only the mark is cleared. The stored record stays unsent, so a later scan reports the install
// again.
void PromotSystemManagers::SendInnerInstallOtherEventFail(unsigned sendId, const std::string& text) {
    PromotDebug::LogError("SendInnerInstallOtherEventFail:" + text);
    if (sendId == installSendId_) nowSendInstallOtherData.reset();
}

void PromotSystemManagers::CheckInnerInstallOtherScanTime() {
    // The test for a positive time leaves out the -1 that means no scan is planned.
    if (nextSendInnerInstallOtherEventTime > 0 && nextSendInnerInstallOtherEventTime <= NowTime() && !nowSendInstallOtherData)
        CheckSendInnerInstallOtherEvent();
}

// Coming back to the application scans at once, without waiting for the timer, as the player may
// have installed a game meanwhile.
void PromotSystemManagers::OnApplicationFocus(bool focused) {
    if (focused) CheckSendInnerInstallOtherEvent();
}

// Gives up the requests in flight. The first click returns to the front of its queue unless the
// store already has it as sent, an each-click is dropped, and an install needs no queue because
// its stored record is still unsent.
void PromotSystemManagers::ClearInFlightRecords() {
    if (nowSendFirstClickData) {
        const Record* stored = StoredFirstClick(*nowSendFirstClickData);
        if (!(stored && stored->hasSendInnerFirstClick))
            waitForSendFirstClickDatas.insert(waitForSendFirstClickDatas.begin(), *nowSendFirstClickData);
    }
    nowSendFirstClickData.reset();
    nowSendEachClickData.reset();
    nowSendInstallOtherData.reset();
    // Outdates the replies still to come. If request 4 was in flight, the counter becomes 5 and
    // the next request gets 6, so a late reply to 4 cannot clear the mark of 6.
    ++firstClickSendId_;
    ++eachClickSendId_;
    ++installSendId_;
}

}  // namespace PromotSystem
