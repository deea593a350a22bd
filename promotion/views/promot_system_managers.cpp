/*
 * Holds the hub's basic state handling: taking over country and language before a full reset, the
 * two cull switches, the retry limit and the search for a game by id. The banner wishes are
 * static, so a shutdown hook clears them rather than a hub object.
 */
#include "promotion/views/promot_system_managers.h"

#include <algorithm>

#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "promotion/data/promot_platform.h"

namespace PromotSystem {
namespace {
// The constant is there so that the hook gets added during static initialisation; its value is not
// used.
[[maybe_unused]] const int kForget =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        PromotSystemManagers::preBannerShowOptions = PromotBannerShowOptions();
        PromotSystemManagers::isBannerWantShowNow = false;
    });
}  // namespace

ENGINE_REGISTER_COMPONENT(PromotSystemManagers, "PromotSystem.PromotSystemManagers", engine::Component)

void PromotSystemManagers::Init(const std::string& locationZone, const std::string& deviceLanguage) {
    PromotDebug::Log(std::string("PromotSystemManagers.Init. locationZone:(") + locationZone + "), deviceLanguage:(" +
                     deviceLanguage + "), hasSetCountryAndLang:(" + (hasSetCountryAndLang ? "True" : "False") + ")");
    // Set after the log line, which therefore tells whether an earlier call had already supplied
    // these values.
    hasSetCountryAndLang = true;
    SetCountry(locationZone.empty() ? unknownCountryOrLang : locationZone);
    SetLang(deviceLanguage.empty() ? unknownCountryOrLang : deviceLanguage);
    // Comes last, so that country and language are in place when the reset starts asking the
    // server again.
    Init(true);
}

const std::string& PromotSystemManagers::bundle() {
    // Empty counts as not set, so SetBundle with an empty string brings the application's
    // identifier back on the next call.
    if (bundle_.empty()) bundle_ = engine::Application::identifier();
    return bundle_;
}

std::string PromotSystemManagers::WithoutSpaces(const std::string& text) {
    std::string out = text;
    // Removes plain spaces only, inner ones too: "New York" becomes "NewYork", while tabs stay.
    std::erase(out, ' ');
    return out;
}

namespace {
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
}  // namespace

void PromotSystemManagers::SetCullInstalledGames(bool on) {
    PromotDebug::Log(std::string("Change cullInstalledGames from :") + TrueFalse(cullInstalledGames_) + " -> To " + TrueFalse(on));
    cullInstalledGames_ = on;
}

void PromotSystemManagers::SetCullEmptyOfferWallReward(bool on) {
    PromotDebug::Log(std::string("Change _cullEmptyOfferWallReward from :") + TrueFalse(cullEmptyOfferWallReward_) + " -> To " +
                     TrueFalse(on));
    cullEmptyOfferWallReward_ = on;
}

bool PromotSystemManagers::CheckCanRetryAction(const std::string& action, int maxRetryCount) const {
    if (maxRetryCount < 0) maxRetryCount = defaultMaxRetryCount;
    auto found = retryActionRecord.find(action);
    // With a limit of 1, an action without a record may retry; after one AddRetryActionRecord the
    // test is 1 < 1 and fails.
    return found == retryActionRecord.end() || found->second < maxRetryCount;
}

int PromotSystemManagers::FindGameInfoListIndex(const std::vector<PromotResponseGameInfoAndResource>& list,
                                                const std::string& gameId) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].game_id == gameId) return static_cast<int>(i);
    return -1;
}

const PromotResponseGameInfoAndResource* PromotSystemManagers::GetGameInfoFromAllGameList(
    const std::string& gameId, const std::vector<const std::vector<PromotResponseGameInfoAndResource>*>* lists) {
    if (!lists) return nullptr;
    for (const auto* list : *lists) {
        if (!list) continue;
        int index = FindGameInfoListIndex(*list, gameId);
        // The pointer leads into the caller's vector, so it must not be kept across a change to
        // that list.
        if (index >= 0) return &(*list)[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

const PromotResponseGameInfoAndResource* PromotSystemManagers::GetGameInfoFromAllGameList(const std::string& gameId) const {
    // Order matters: a game in both lists is answered from promotGames.
    const std::vector<const std::vector<PromotResponseGameInfoAndResource>*> lists{&promotGames, &unPromotGames};
    return GetGameInfoFromAllGameList(gameId, &lists);
}

}  // namespace PromotSystem
