// The hub's event streams: impressions and clicks of the detail rows gathered in two batches, each
// sent at most once a minute (and at the latest a minute after that), failed batches kept for the
// next one; and the one-off favourite-tag and broadcast reports.

#include "engine/core/time.h"
#include "promotion/net/server_connector.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {

// Gathers impressions and clicks and sends them in batches, with two vectors per stream: one
// collecting, one in flight. CheckSendPromotEventsToServer moves the first into the second and
// starts the request; success empties the in-flight batch, failure moves it back, and until either
// happens no further batch of that stream starts. NowTime is the clock for both streams.
// Favourite-tag and broadcast display reports bypass the batches as single requests whose outcome
// is just logged, while broadcast clicks go on to the click records.
float PromotSystemManagers::NowTime() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// A missing row, a row without game info and a row without resource ids are each logged and add
// nothing, so the batch holds no entry without ids.
void PromotSystemManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& batch, const PromotDetailFillItem* item) {
    if (!item) {
        PromotDebug::LogError("AddPromotEvents: no detail row");
        return;
    }
    const std::string name = item->info() ? item->info()->name : "";
    if (!item->info() || item->resource_ids.empty()) {
        PromotDebug::LogError(name + " -> Null Promot Event Resource Ids of " + name + ", ");
        return;
    }
    // A copy: the row refills its ids for the next game while the batch waits.
    batch.push_back(PromotEventBodyPromotIDs{item->info()->game_id, item->resource_ids});
}

// With checkSendCondition false the event is just collected; it leaves with a later checked event
// or through CheckAutoSendDelayEvents.
void PromotSystemManagers::AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, item);
    if (checkSendCondition) CheckSendDisplayedEventToServer();
}

// One click feeds several independent reports: the click batch, the install and first-click
// records, the favourite tags and the offer wall list. A null item is logged by the first and
// third calls and skipped for the tags.
void PromotSystemManagers::AddClickEvent(PromotDetailFillItem* item) {
    AddPromotEvents(currentClickEventIds, item);
    CheckSendClickEventToServer();
    CheckAddInnerInstallOtherAndClickEvent(item);
    if (item && item->info()) SendFavoriteTagEventToServer(*item->info());
    PromotOfferWallList::AddOfferWallItem(item);
}

void PromotSystemManagers::CheckSendClickEventToServer() {
    CheckSendPromotEventsToServer(nextSendClickEventTime, minSendEventOffsetTime, currentClickEventIds,
                                  inSendingClickEventIds, [this] { SendClickEventToServer(); });
}

void PromotSystemManagers::CheckSendDisplayedEventToServer() {
    CheckSendPromotEventsToServer(nextSendDisplayEventTime, minSendEventOffsetTime, currentDisplayedEventIds,
                                  inSendingDisplayedEventIds, [this] { SendDisplayedEventToServer(); });
}

// Shared gate of both streams. With an offset of 60, a batch sent at 100 sets nextSendTime to 160;
// an event added at 130 stays in currentEventIds, and a check at 160 or later sends it.
void PromotSystemManagers::CheckSendPromotEventsToServer(float& nextSendTime, float minSendEventOffset,
                                                         std::vector<PromotEventBodyPromotIDs>& currentEventIds,
                                                         std::vector<PromotEventBodyPromotIDs>& inSendingEventIds,
                                                         const std::function<void()>& sendAction) {
    // A batch still in flight must block here, because the move below would overwrite events that
    // may yet fail and have to be kept.
    if (currentEventIds.empty() || !inSendingEventIds.empty()) return;
    const float now = NowTime();
    if (nextSendTime > now) return;
    // Set before the outcome is known, so a failed batch also waits out the interval instead of
    // being retried at once.
    nextSendTime = now + minSendEventOffset;
    inSendingEventIds = std::move(currentEventIds);
    // The standard does not promise that a moved-from vector is empty, and new events are appended
    // to this one.
    currentEventIds.clear();
    sendAction();
}

void PromotSystemManagers::SendClickEventToServer() {
    // The reply may come after the hub is gone. The callbacks therefore hold a handle instead of a
    // bare pointer and drop the reply when it is empty.
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::SendClickEvenst(
        [self](PromotResponseBodyBaseMessage& reply) {
            if (self) self->SendClickEventSuccess(reply);
        },
        [self](const std::string& text) {
            if (self) self->SendClickEventFail(text);
        },
        inSendingClickEventIds));
}

void PromotSystemManagers::SendDisplayedEventToServer() {
    engine::Handle<PromotSystemManagers> self(this);
    StartCoroutine(ServerConnector::SendDisplayedEvenst(
        [self](PromotResponseBodyBaseMessage& reply) {
            if (self) self->SendDisplayedEventSuccess(reply);
        },
        [self](const std::string& text) {
            if (self) self->SendDisplayedEventFail(text);
        },
        inSendingDisplayedEventIds));
}

void PromotSystemManagers::SendClickEventSuccess(PromotResponseBodyBaseMessage& reply) {
    SendPromotEventsSuccess(inSendingClickEventIds, "SendClickEventSuccess", reply);
}

void PromotSystemManagers::SendDisplayedEventSuccess(PromotResponseBodyBaseMessage& reply) {
    SendPromotEventsSuccess(inSendingDisplayedEventIds, "SendDisplayedEventSuccess", reply);
}

// Reaching this handler is what counts as delivered; the state in the reply is logged and not
// tested.
void PromotSystemManagers::SendPromotEventsSuccess(std::vector<PromotEventBodyPromotIDs>& inSending, const std::string& handler,
                                                   const PromotResponseBodyBaseMessage& reply) {
    inSending.clear();
    PromotDebug::Log(handler + ":" + reply.ResponeState());
}

void PromotSystemManagers::SendClickEventFail(const std::string& text) {
    SendPromotEventsFail(currentClickEventIds, inSendingClickEventIds, "SendClickEventFail", text);
}

void PromotSystemManagers::SendDisplayedEventFail(const std::string& text) {
    SendPromotEventsFail(currentDisplayedEventIds, inSendingDisplayedEventIds, "SendDisplayedEventFail", text);
}

void PromotSystemManagers::SendPromotEventsFail(std::vector<PromotEventBodyPromotIDs>& current,
                                                std::vector<PromotEventBodyPromotIDs>& inSending, const std::string& handler,
                                                const std::string& text) {
    // Returned events go behind those gathered meanwhile: with C waiting and A, B failing, the
    // next batch is C, A, B. Order of occurrence is therefore not kept across a failure.
    current.insert(current.end(), std::make_move_iterator(inSending.begin()), std::make_move_iterator(inSending.end()));
    inSending.clear();
    PromotDebug::LogError(handler + ":" + text);
}

// Flushes events that no newer event pushed out. With an offset of 60 and a send at 100, the next
// time is 160, and this check passes once now - 60 exceeds 160, so after 220. A batch already in
// flight still holds it back.
void PromotSystemManagers::CheckAutoSendDelayEvents() {
    checkAutoSendTime = NowTime() - minSendEventOffsetTime;
    if (nextSendClickEventTime < checkAutoSendTime) CheckSendClickEventToServer();
    if (checkAutoSendTime > nextSendDisplayEventTime) CheckSendDisplayedEventToServer();
}

// Sends the clicked game's tag ids under the running game's id, promotFlag.game_id. A game without
// tags sends nothing.
void PromotSystemManagers::SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo) {
    if (gameInfo.tags.empty()) {
        PromotDebug::Log("SendFavoriteTagEventToServer:, GameID:(" + gameInfo.game_id + ") didn't contain any tags ");
        return;
    }
    PromotDebug::Log("SendFavoriteTagEventToServer:, runging GameID:(" + promotFlag.game_id + ")");
    // These callbacks touch no hub state, so they need no handle to it.
    StartCoroutine(ServerConnector::SendGameFavoriteTagEventEvent(
        promotFlag.game_id, gameInfo.GetTagIds(),
        [](PromotResponseBodyBaseMessage& reply) { PromotDebug::Log("SendFavoriteTagEventSuccess:" + reply.ResponeState()); },
        [](const std::string& text) { PromotDebug::LogError("SendFavoriteTagEventFail:" + text); }));
}

void PromotSystemManagers::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    StartCoroutine(ServerConnector::SendBroadcastDisplayEvent(
        promotFlag.game_id, broadcastInfo.id,
        [](PromotResponseBodyBaseMessage& reply) {
            PromotDebug::Log("SendBroadcastDisplayEventSuccess:" + reply.ResponeState());
        },
        [](const std::string& text) { PromotDebug::LogError("SendBroadcastDisplayEventEventFail:" + text); }));
}

// A broadcast that leads to a usable game is recorded as a click on that game, carrying the
// broadcast id, and reports its tags. If the type, hasGame or the game id rules that out, the
// click is recorded for the broadcast alone. Neither path adds to currentClickEventIds.
void PromotSystemManagers::SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    if (broadcastInfo.type_bool() && broadcastInfo.hasGame && !broadcastInfo.game.game_id.empty()) {
        CheckAddInnerInstallOtherAndClickEvent(&broadcastInfo.game, broadcastInfo.id);
        SendFavoriteTagEventToServer(broadcastInfo.game);
    } else {
        CheckAddBroadcastClickEvent(broadcastInfo.id);
    }
}

}  // namespace PromotSystem
