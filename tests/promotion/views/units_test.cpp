// The five unit kinds against the hub's lists, the banner's layout from its presets, and the unit
// templates as the hub makes them.

#include <gtest/gtest.h>

#include "app/time_freezer.h"
#include "engine/core/log.h"
#include "engine/core/screen_orientation.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_full_screen_interstital.h"
#include "promotion/views/promot_interstital.h"
#include "promotion/views/promot_item_un_special_item.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_system_managers.h"
#include "promotion/views/promot_video.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using engine::Vector2;

// Each game gets an id and nothing more, so it lists no resources. emplace_back returns the new
// element, which lets the id be set in place. The tests tell games apart by this id alone.
std::vector<PromotResponseGameInfoAndResource> Games(std::initializer_list<const char*> ids) {
    std::vector<PromotResponseGameInfoAndResource> games;
    for (const char* id : ids) games.emplace_back().game_id = id;
    return games;
}

class UnitsTest : public testing_support::EngineFixture {
protected:
    // The base set-up runs first and the base tear-down last, so what the tests change here is put
    // back while the engine fixture still stands.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
    }
    // The screen override, the debug switch and the log echo are set through static calls and
    // would carry over into the next test of the same process. They are reset after each test,
    // also after those that left them alone.
    void TearDown() override {
        engine::ScreenRotation::SetScreenForTests(std::nullopt);
        PromotDebug::SetDebug(false);
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    // A hub whose kinds need no downloads, whatever pictures its template asks for.
    static PromotSystemManagers* ReadyHub() {
        PromotSystemManagers* hub = PromotSystemManagers::Instance();
        // The loop goes over pointers, so clear() empties the hub's own lists and not copies of
        // them. With no resource type asked for, a game made by Games() can count as ready
        // straight away.
        for (auto* types : {&hub->promotBannerResourceTypes, &hub->promotInterstitialResourceTypes,
                            &hub->promotFullScreenInterstitialResourceTypes, &hub->promotVideoResourceTypes})
            types->clear();
        return hub;
    }
    template <typename T>
    static T* Bare() {
        // The object is named after its type and gets the component alone, without the children
        // and references a template would bring. Readiness and drawing can be tested on such a
        // unit; layout and display can't, as they need a detailItem.
        return engine::GameObject::Create(T::StaticType().shortName)->template AddComponent<T>();
    }
};

TEST_F(UnitsTest, EachKindDrawsFromItsOwnReadyListAndNothingWithoutAHubOrPromotion) {
    PromotItem* banner = Bare<PromotBanner>();
    PromotItem* interstitial = Bare<PromotInterstital>();
    PromotItem* fullScreen = Bare<PromotFullScreenInterstital>();
    PromotItem* video = Bare<PromotVideo>();
    auto* group = Bare<PromotItem_UnSpecialItem>();
    group->resourceTypes = {PromotResourceType::Icon};
    auto* noTypes = Bare<PromotItem_UnSpecialItem>();
    // The pointers are of the base type, so the loops below reach each kind through the same
    // PromotItem calls that the hub's callers use.
    const std::vector<PromotItem*> all{banner, interstitial, fullScreen, video, group, noTypes};
    // This loop and the next have to come before ReadyHub(), because from that call on there is a
    // hub.
    for (PromotItem* unit : all) EXPECT_FALSE(unit->IsPromotInfoReady()) << unit->name() << " without a hub";
    for (PromotItem* unit : all) EXPECT_FALSE(unit->GetPromotInfo(nullptr)) << unit->name() << " without a hub";

    PromotSystemManagers* hub = ReadyHub();
    // The candidates of each kind, as a list reply leaves them; the games have nothing to download.
    hub->promotGames = Games({"banner"});
    // Each list holds a game with a different id. A unit that drew from a neighbour's list would
    // still report ready, but the id compared further down would give it away.
    hub->promotInterstitialGames = Games({"interstitial"});
    hub->promotFullScreenInterstitialGames = Games({"full"});
    hub->promotVideoGames = Games({"video"});
    // The lists are already filled here, so only the promotion switch can be what keeps the units
    // from being ready.
    for (PromotItem* unit : all) EXPECT_FALSE(unit->IsPromotInfoReady()) << unit->name() << " with promotion off";

    hub->SetEnablePromot(true);
    const std::pair<PromotItem*, const char*> expected[] = {
        {banner, "banner"}, {interstitial, "interstitial"}, {fullScreen, "full"}, {video, "video"}};
    // Readiness and drawing are checked together: a unit that says it is ready has to hand out a
    // game, and it has to be the one from its own list.
    for (const auto& [unit, game] : expected) {
        EXPECT_TRUE(unit->IsPromotInfoReady()) << unit->name();
        auto info = unit->GetPromotInfo(nullptr);
        ASSERT_TRUE(info) << unit->name();
        EXPECT_EQ(info->game_id, game) << unit->name();
    }
    // This unit asks for an icon, and the games from Games() carry no resources. It stays not
    // ready although promotion is on and candidates are there.
    EXPECT_FALSE(group->IsPromotInfoReady()) << "the promoted game has no icon to show";
    EXPECT_FALSE(noTypes->IsPromotInfoReady()) << "no resource types: never ready";
}

TEST_F(UnitsTest, ThePresetSizeCountsTheReferenceWidthInWholeUnits) {
    struct Row {
        float ratio, height, width;
        Vector2 size;
    };
    // The width is cut to a whole number before the ratio is applied: 1280.7 becomes 1280, and
    // 1280 x 0.6 is 768, where the uncut width would give 768.42. In the same way 719.99 counts as
    // 719, not 720, and 0.9 counts as 0, which leaves no width. The height goes through unchanged.
    for (const Row& r : {Row{0.6f, 100, 1280.7f, {768, 100}}, Row{1.0f, 90, 719.99f, {719, 90}}, Row{0.5f, 50, 0.9f, {0, 50}}}) {
        PromotBanner::PromotBannerSizePreset preset{PromotBannerType::Banner, r.ratio, r.height};
        Vector2 size = preset.GetBannerSize(r.width);
        EXPECT_FLOAT_EQ(size.x, r.size.x) << r.width;
        EXPECT_FLOAT_EQ(size.y, r.size.y) << r.width;
    }
    // Two presets share a type, so the order of the list decides: the first, with 0.5, wins over
    // the one with 0.9. A type that is not in the list gives a null pointer, which a caller has to
    // check for.
    const std::vector<PromotBanner::PromotBannerSizePreset> list{{PromotBannerType::Banner, 0.5f, 10}, {PromotBannerType::Banner, 0.9f, 20}};
    EXPECT_FLOAT_EQ(PromotBanner::PromotBannerSizePreset::GetSizePreset(list, PromotBannerType::Banner)->lengthRation, 0.5f)
        << "the first of its type";
    EXPECT_EQ(PromotBanner::PromotBannerSizePreset::GetSizePreset(list, PromotBannerType::SmartBanner), nullptr);
}

// Builds by hand the smallest tree a layout needs: a canvas with a scaler, the banner under it and
// the row under the banner. The banner finds its reference width through its parents, so the order
// of the parents matters.
class BannerLayoutTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        scaler = canvas->AddComponent<engine::CanvasScaler>();
        // The fraction is there on purpose: a layout that skipped the cut to whole units would
        // come out wider than the sizes expected below.
        scaler->SetReferenceResolution({1280.7f, 720});
        engine::GameObject* go = engine::GameObject::Create("PromotBanner");
        go->transform()->SetParent(canvas->transform());
        go->AddComponent<engine::RectTransform>();
        banner = go->AddComponent<PromotBanner>();
        engine::GameObject* rowObject = engine::GameObject::Create("Row");
        rowObject->transform()->SetParent(go->transform());
        row = rowObject->AddComponent<engine::RectTransform>();
        // The layout moves and sizes the rectangle of detailItem, not that of the banner, so the
        // tests read their results from row.
        banner->detailItem = rowObject->AddComponent<PromotDetailFillItem>();
        // Landscape has no SmartBanner preset while portrait has one. The test of the missing
        // preset depends on this gap, so adding one here would take its case away.
        banner->bannerSizeLandscapePreset = {{PromotBannerType::Banner, 0.6f, 100}};
        banner->bannerSizePortraitPreset = {{PromotBannerType::Banner, 0.9f, 120}, {PromotBannerType::SmartBanner, 1.0f, 80}};
    }
    engine::CanvasScaler* scaler = nullptr;
    PromotBanner* banner = nullptr;
    engine::RectTransform* row = nullptr;
};

TEST_F(BannerLayoutTest, TheRowSitsCentredAgainstItsEdgeSizedByTheOrientationsPreset) {
    using O = engine::ScreenOrientation;
    struct Row {
        O screen;
        PromotBannerType type;
        PromotBannerPosition position;
        Vector2 size;
        float anchorY, y;
    };
    // The width is 1280 times the preset's ratio, so portrait's 0.9 gives 1152. The pivot is in
    // the middle of the row, so y is half the height, measured inwards from the edge: a height of
    // 100 gives -50 under the top edge (anchor 1) and 50 above the bottom edge (anchor 0).
    const Row rows[] = {
        {O::LandscapeLeft, PromotBannerType::Banner, PromotBannerPosition::Top, {768, 100}, 1, -50},
        {O::LandscapeRight, PromotBannerType::Banner, PromotBannerPosition::Botton, {768, 100}, 0, 50},
        {O::Portrait, PromotBannerType::Banner, PromotBannerPosition::Top, {1152, 120}, 1, -60},
        {O::PortraitUpsideDown, PromotBannerType::SmartBanner, PromotBannerPosition::Botton, {1280, 80}, 0, 40},
    };
    // The same banner goes through all the rows, so each call has to overwrite the size, the
    // anchors and the position left by the one before.
    for (const Row& r : rows) {
        engine::ScreenRotation::SetScreenForTests(r.screen);
        banner->SetToTargetLayout(r.type, r.position);
        SCOPED_TRACE(std::string(Name(r.type)) + " " + Name(r.position) + " screen " + std::to_string(static_cast<int>(r.screen)));
        EXPECT_EQ(banner->nowType, r.type);
        EXPECT_EQ(banner->nowPosition, r.position);
        EXPECT_FLOAT_EQ(row->rect().width, r.size.x);
        EXPECT_FLOAT_EQ(row->rect().height, r.size.y);
        // Equal minimum and maximum anchors pin the row to one point. It then doesn't stretch with
        // its parent, and its size is that of the preset.
        EXPECT_EQ(row->anchorMin(), Vector2(0.5f, r.anchorY));
        EXPECT_EQ(row->anchorMax(), Vector2(0.5f, r.anchorY));
        EXPECT_EQ(row->pivot(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(row->anchoredPosition(), Vector2(0, r.y));
    }
}

TEST_F(BannerLayoutTest, ATypeWithoutAPresetOrABannerWithoutACanvasScalerKeepsItsLayout) {
    engine::ScreenRotation::SetScreenForTests(engine::ScreenOrientation::LandscapeLeft);
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Top);
    // Taken after a layout that worked, so the comparisons below show that a refused layout leaves
    // the last good values rather than the defaults.
    const Vector2 size = row->sizeDelta(), at = row->anchoredPosition();

    PromotDebug::SetDebug(true);
    engine::LogCapture log;
    banner->SetToTargetLayout(PromotBannerType::SmartBanner, PromotBannerPosition::Botton);
    EXPECT_TRUE(log.Contains("Not Such Type Banner:SmartBanner"));
    EXPECT_EQ(row->sizeDelta(), size);
    EXPECT_EQ(row->anchoredPosition(), at);

    // Moved out from under its canvas: there is no reference width to size it by.
    banner->gameObject()->transform()->SetParent(nullptr);
    // The banner keeps a reference to its scaler. It is emptied so that the next layout has to
    // look for one from an object that no longer has a parent.
    banner->_canvasScaler = {};
    // The capture is emptied so that the error found next can only come from the second call.
    log.Clear();
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Botton);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no canvas scaler"));
    EXPECT_EQ(row->anchoredPosition(), at);
}

TEST_F(UnitsTest, TheUnitTemplatesAreWiredAsTheHubNeedsThem) {
    PromotSystemManagers* hub = ReadyHub();
    hub->SetEnablePromot(true);
    hub->promotInterstitialGames = Games({"a"});
    hub->promotFullScreenInterstitialGames = Games({"b"});
    // An ASSERT inside the lambda leaves only the lambda, so a unit that fails still lets the next
    // one be checked. The game id shows that Display() also drew from the ready list and filled
    // the detail item, besides creating the unit.
    auto check = [](PromotItem* unit, const char* game) {
        ASSERT_NE(unit, nullptr);
        SCOPED_TRACE(unit->name());
        EXPECT_EQ(unit->gameObject()->name(), unit->GetType().shortName);
        ASSERT_TRUE(unit->detailItem);
        ASSERT_TRUE(unit->itemRoot);
        EXPECT_TRUE(unit->itemRoot->activeInHierarchy());
        ASSERT_TRUE(unit->detailItem->info());
        EXPECT_EQ(unit->detailItem->info()->game_id, game);
        EXPECT_TRUE(unit->gameObject()->GetComponent<TimeFreezer>()) << "the game stands still behind it";
    };
    // Display() gets the hub's own field and leaves the created unit in it; the close button below
    // is looked up through that same field.
    check(PromotItem::Display(hub->currentPromotInterstital), "a");
    check(PromotItem::Display(hub->currentPromotFullScreenInterstital), "b");

    // The close button hides the unit.
    engine::GameObject* close = nullptr;
    for (auto* button : hub->currentPromotInterstital->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "Close") close = button->gameObject();
    ASSERT_NE(close, nullptr);
    // Runs the button's wired calls directly, with no pointer or raycast involved, so this checks
    // the wiring of the template and not the hit area.
    close->GetComponent<engine::Button>()->onClickCalls.Invoke();
    EXPECT_FALSE(hub->currentPromotInterstital->gameObject()->activeSelf());

    // The banner has a preset of each type for each orientation.
    PromotBanner* banner = PromotItem::CheckAndCreate(hub->currentPromotBannerItem, false);
    ASSERT_NE(banner, nullptr);
    // Goes through all four pairs of orientation and type, because a pair without a preset would
    // leave the banner in its former layout.
    for (const auto* list : {&banner->bannerSizeLandscapePreset, &banner->bannerSizePortraitPreset})
        for (PromotBannerType type : {PromotBannerType::Banner, PromotBannerType::SmartBanner})
            EXPECT_NE(PromotBanner::PromotBannerSizePreset::GetSizePreset(*list, type), nullptr) << Name(type);
    EXPECT_NE(PromotItem::CheckAndCreate(hub->currentPromotMoregames, true), nullptr);
}

}  // namespace
