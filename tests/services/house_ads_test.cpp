// The web house-ad banner against a plain-HTTP server on loopback, its frequency gate, and the
// house-ad panel.

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "ad_layer_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/house_ad_frequency.h"
#include "services/house_ad_settings.h"
#include "services/houseadnew.h"
#include "services/interstital_house_ad_panel.h"
#include "services/vaskel_item_show_ctrl.h"

namespace {

// The house-ad server speaks plain HTTP; this one answers on 127.0.0.1 and stops with the test.
class PlainHttpServer {
public:
    // Registers the handler, binds, and only then starts the listening thread, so the port is
    // known before the constructor returns. The handler runs on the server's threads, so it takes
    // the lock before touching the replies or the targets.
    PlainHttpServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            // Recorded before the lookup, so a request answered with 404 is listed too. The target
            // keeps the query while the path below drops it: "/click?id=7" is recorded whole but
            // answered with the reply for "/click".
            targets_.push_back(request.target);
            auto it = replies_.find(request.path);
            if (it == replies_.end()) {
                response.status = 404;
                return;
            }
            response.status = it->second.first;
            response.set_content(it->second.second, "application/octet-stream");
        });
        server_.set_keep_alive_max_count(1);  // each reply closes its connection, so stopping never waits
        server_.set_read_timeout(2, 0);
        server_.set_write_timeout(2, 0);
        // The system picks a free port, so parallel test runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to about two seconds for the other thread, so that a test normally gets a
        // server that is already running.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PlainHttpServer() {
        // stop() makes the listening call return, and only then can join() finish. The thread uses
        // the members, so it has to end before they are destroyed.
        server_.stop();
        thread_.join();
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return "http://" + Host() + path; }
    // Serving a path again replaces its reply, which lets one test run several cases against the
    // same address.
    void Serve(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }
    // Returns a copy made under the lock, so the caller can walk it while the server goes on
    // recording.
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> replies_;
    std::vector<std::string> targets_;
};

// An unreadable file gives an empty string, not an error; SetUp checks for that.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The server is a member, so it runs before SetUp and outlasts TearDown. The host and the roll are
// static and would carry over into later tests, so TearDown resets them.
class HouseAdTest : public ads_testing::AdLayerFixture {
protected:
    void SetUp() override {
        AdLayerFixture::SetUp();
        HouseAdSettings::host = server.Host();
        picture = FileBytes(std::string(PROJECT_SOURCE_ASSETS) + "/textures/star_selected.png");
        ASSERT_FALSE(picture.empty());
    }
    void TearDown() override {
        HouseAdSettings::host.clear();
        HouseAdFrequency::roll = nullptr;
        AdLayerFixture::TearDown();
    }
    houseadnew* MakeBanner(const std::string& bannerid = HouseAdSettings::defaultBannerId) {
        auto* go = engine::GameObject::Create("Banner");
        go->SetActive(false);  // set up as a scene would, before its start
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({houseadnew::kWidth, houseadnew::kHeight});
        // Remembers the newest banner's image only, and Transparent() reads this one.
        image = go->AddComponent<engine::Image>();
        auto* banner = go->AddComponent<houseadnew>();
        banner->bannerid = bannerid;
        go->SetActive(true);
        return banner;
    }
    // Replies arrive over a real socket from another thread, so the limit is wall time, not game
    // time. False means the time ran out.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 5) { return StepUntilWall(done, wallSeconds); }
    // Frames for a short while of wall time, for things that must not happen.
    void Settle() { StepUntil([] { return false; }, 0.3); }
    bool Transparent() const { return image->color().a == 0 && !image->sprite(); }

    PlainHttpServer server;
    std::string picture;
    engine::Image* image = nullptr;
};

TEST_F(HouseAdTest, TheReplyIsSplitAtItsSeparators) {
    struct Case {
        const char* reply;
        std::size_t parts;
    };
    // A reply with n separators has n + 1 parts, so the empty reply still gives one part, and
    // "a-vg-b-vg-c" gives three.
    for (const Case& c : {Case{"", 1}, Case{"a-vg-b", 2}, Case{"a-vg-b-vg-c", 3}, Case{"a-vg-b-vg-c-vg-d", 4}})
        EXPECT_EQ(houseadnew::SplitReply(c.reply).size(), c.parts) << c.reply;
    EXPECT_EQ(houseadnew::SplitReply("x-vg-link-vg-pic")[1], "link");
}

TEST_F(HouseAdTest, ThePictureIsShownAtItsOwnSizeOnlyOnceTheFacadeRefreshesIt) {
    // Part 1 is the click link and part 2 the picture's address. The newline after the address
    // must not spoil the download, and the fourth part must be ignored.
    server.Serve("/md.request.php", "ok-vg-" + server.Url("/click?id=7") + "-vg-" + server.Url("/banner.png") + "\n-vg-extra");
    server.Serve("/banner.png", picture);
    // The space and the ampersand test the escaping: they must arrive as %20 and %26, or the
    // ampersand would end the parameter early.
    houseadnew* banner = MakeBanner("UA-1 2&3");
    EXPECT_EQ(banner->gameObject()->name(), "housead");
    ASSERT_TRUE(StepUntil([&] { return banner->bannerimg != nullptr; }));
    Step();
    EXPECT_EQ(banner->bannerurl, server.Url("/click?id=7"));
    EXPECT_EQ(image->color().a, 1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->size(), engine::Vector2(64, 64)) << "the picture's own size, not 300 x 250";
    // Hiding is done by a zero scale; the object itself stays active, so it can load its picture
    // unseen.
    EXPECT_EQ(banner->transform()->localScale(), engine::Vector3::Zero()) << "hidden until refreshed";
    SDKManager::Instance()->FreashSDKComponents();
    EXPECT_EQ(banner->transform()->localScale(), engine::Vector3::One());

    auto targets = server.Targets();
    ASSERT_FALSE(targets.empty());
    // The request for the reply is always first, because the picture's address is known only from
    // that reply.
    EXPECT_TRUE(targets[0].starts_with("/md.request.php?s=UA-1%202%263&o=" + HouseAdSettings::oValue + "&rt=android_app"))
        << targets[0];
}

TEST_F(HouseAdTest, AFailedRequestTooFewPartsOrABodyThatIsNoPictureLeaveTheBannerTransparent) {
    struct Case {
        const char* what;
        int status;
        std::string reply;
        std::string pictureBody;
        bool linkKnown;
    };
    // The link is kept as soon as a good reply has enough parts, even when the picture then fails,
    // so only the last two rows know it. The first row has a complete body, so its status alone
    // must reject it.
    const Case cases[] = {
        {"a server error", 500, "ok-vg-" + server.Url("/click") + "-vg-" + server.Url("/p.png"), picture, false},
        {"two parts", 200, "ok-vg-" + server.Url("/click"), picture, false},
        {"a text for a picture", 200, "ok-vg-" + server.Url("/click") + "-vg-" + server.Url("/p.png"), "<html>no</html>", true},
        {"a missing picture", 200, "ok-vg-" + server.Url("/click") + "-vg-" + server.Url("/none.png"), picture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Serve("/md.request.php", c.reply, c.status);
        server.Serve("/p.png", c.pictureBody);
        // A new capture for each case; the message logged by the previous banner would otherwise
        // end the wait at once.
        engine::LogCapture log;
        houseadnew* banner = MakeBanner();
        ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Error, "the banner stays transparent"); }));
        EXPECT_TRUE(Transparent());
        EXPECT_EQ(banner->bannerurl.empty(), !c.linkKnown);
        EXPECT_EQ(banner->bannerimg, nullptr);
        engine::DestroyImmediate(banner->gameObject());
    }
    // Without a host the banner only warns. Settle() lets frames pass so that a late change to the
    // image would be noticed.
    HouseAdSettings::host.clear();
    engine::LogCapture log;
    MakeBanner();
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no house-ad server is set"));
    EXPECT_TRUE(Transparent());
}

TEST_F(HouseAdTest, AClickOpensTheServersLinkOnlyWhenItIsAWebOrStoreLink) {
    server.Serve("/md.request.php", "ok-vg-" + server.Url("/click?id=7") + "-vg-" + server.Url("/banner.png"));
    server.Serve("/banner.png", picture);
    houseadnew* banner = MakeBanner();
    // The count of three at the end proves that this early click sent no request.
    banner->OnClick();  // no link yet: nothing
    ASSERT_TRUE(StepUntil([&] { return !banner->bannerurl.empty(); }));
    // The blanks around the links must be trimmed before the scheme is judged: the file link is
    // still refused, and the web link is opened without them.
    for (const char* reply : {"javascript:alert(1)", "  file:///etc/passwd\n", "  https://example.org/game?x=1 \n"}) {
        SCOPED_TRACE(reply);
        server.Serve("/click", reply);
        engine::LogCapture log;
        banner->OnClick();
        const bool good = std::string(reply).find("https") != std::string::npos;
        // Waits for either outcome, so a wrong decision shows up in the check below and not as a
        // timeout.
        ASSERT_TRUE(StepUntil([&] {
            return log.Contains(engine::LogLevel::Info, "Device: opening") ||
                   log.Contains(engine::LogLevel::Error, "is not opened");
        }));
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Device: opening https://example.org/game?x=1"), good);
    }
    int clicks = 0;
    // A comparison adds 0 or 1. The link already has a query, so the extra parameter is joined
    // with an ampersand.
    for (const auto& t : server.Targets()) clicks += t == "/click?id=7&givelink=1";
    EXPECT_EQ(clicks, 3);
}

class FrequencyTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        HouseAdFrequency::roll = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(FrequencyTest, StartsShowOnceAfterEachThresholdOfHiddenOnesAndStoredIndicesAreClamped) {
    // A fixed draw makes each start reach the counting, so the pattern depends on the thresholds
    // alone.
    HouseAdFrequency::roll = [] { return 0.5f; };
    struct Case {
        const char* what;
        std::vector<int> thresholds;
        int storedIndex;
        std::string seen;  // one letter per start: s shown, h hidden
    };
    // With {1, 3} one start is hidden and the next shown, then three are hidden and one shown. The
    // last threshold repeats from there on, which gives "hshhhshhhs". A stored 7 begins at
    // threshold 3, and a stored -4 at threshold 1.
    const Case cases[] = {
        {"one threshold of 2", {2}, 0, "hhshhshh"},
        {"thresholds 1 then 3", {1, 3}, 0, "hshhhshhhs"},
        {"an index past the end reads as the last", {1, 3}, 7, "hhhshhhs"},
        {"a negative index reads as the first", {1, 3}, -4, "hshhhs"},
        {"a zero threshold shows every start", {0}, 0, "sss"},
    };
    for (const Case& c : cases) {
        // The counts live in the preferences and would run on from one case into the next.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("AdIndex", c.storedIndex);
        std::string seen;
        for (std::size_t i = 0; i < c.seen.size(); ++i) {
            auto* gate = engine::GameObject::Create("Gated");
            // Kept inactive until the thresholds are set, because activation is the start that
            // gets counted. Each new object stands for one start, and only the preferences link
            // them.
            gate->SetActive(false);
            auto* ctrl = gate->AddComponent<VaskelItemShowCtrl>();
            ctrl->showCount = c.thresholds;
            gate->SetActive(true);
            seen += gate->transform()->localScale() == engine::Vector3::Zero() ? 'h' : 's';
        }
        EXPECT_EQ(seen, c.seen) << c.what;
        const int index = engine::PlayerPrefs::GetInt("AdIndex", 0);
        // The clamped index must also be what is stored, so a bad value does not survive the run.
        EXPECT_GE(index, 0) << c.what;
        EXPECT_LT(index, static_cast<int>(c.thresholds.size())) << c.what;
    }
}

TEST_F(FrequencyTest, ADrawAboveTheChanceHidesWithoutCountingAndNoThresholdsLeaveTheObjectAlone) {
    HouseAdFrequency::roll = [] { return 0.9f; };
    EXPECT_EQ(HouseAdFrequency::CountStart("Ad", {2}, 0.5f), HouseAdFrequency::Outcome::NotConsulted);
    // A draw of 0.9 against a chance of 0.5 must leave the counter unwritten, not merely at zero.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdTimse"));
    HouseAdFrequency::roll = [] { return 0.1f; };
    EXPECT_EQ(HouseAdFrequency::CountStart("Ad", {}, 0.5f), HouseAdFrequency::Outcome::NoThresholds);
    EXPECT_EQ(HouseAdFrequency::CountStart("Ad", {2}, 0.5f), HouseAdFrequency::Outcome::Hidden);
    // One, although two calls passed the draw: the call without thresholds counts nothing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdTimse", 0), 1);
}

// The button is used with its default settings while a panel exists, which shows that the defaults
// choose the store page over the panel.
TEST_F(HouseAdTest, ThePanelButtonsDefaultsOpenTheMoreGamesRuleAndNeverThePanel) {
    auto* go = engine::GameObject::Create("HouseAdPanel");
    auto* root = engine::GameObject::Create("Root");
    auto* ready = engine::GameObject::Create("Ready");
    auto* notReady = engine::GameObject::Create("NotReady");
    auto* panel = go->AddComponent<InterstitalHouseAdPanel>();
    panel->itemRoot = root;
    panel->newGameReadyItems = {ready};
    panel->newGameNoReadyItems = {notReady};
    panel->newGamePanelGameLink = "https://example.org/new";
    // The panel hides its root during this frame, so Show() has to come later or it would be
    // undone.
    Step();
    EXPECT_FALSE(root->activeSelf()) << "hidden at its first frame";

    engine::LogCapture log;
    auto* button = engine::GameObject::Create("Button")->AddComponent<InterstitalHouseAdPanelButton>();
    engine::PointerEventData e;
    button->OnPointerUp(e);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Device: opening https://play.google.com/store/apps/developer?id=LumiskGames"))
        << "no promoted game is known: the publisher's page";

    panel->analyticsKeyWord = "menu";
    int closed = 0;
    // The two flags are off, so the "not ready" items are the ones to appear. The callback must
    // run once, on closing.
    InterstitalHouseAdPanel::Show("", [&] { ++closed; }, false, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_TRUE(notReady->activeSelf());
    panel->OnClickNewGame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Device: opening https://example.org/new"));
    panel->CloseNewGamesPanel();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 1);

    // Destroyed at once, not at the end of the frame, so the next Show() finds no panel. It must
    // log that and return, even with a null callback.
    engine::DestroyImmediate(go);
    InterstitalHouseAdPanel::Show("", nullptr, true, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Null InterstitalHouseAdPanel"));
}

}  // namespace
