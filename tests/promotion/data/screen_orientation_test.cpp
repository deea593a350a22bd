/*
 * Checks how a promotion window turns the screen to its own orientation and how the game's setting
 * returns afterwards. The tests set simulated screen and device positions before the first call to
 * PromotOrientationManager::Instance, because the manager takes the setting it finds as the
 * game's. For free rotation, SetOrientationConfig first picks a temporary orientation, and later
 * frames wait for the device to reach an allowed one. PromotCanvasOrientation drives the same
 * manager when its window is enabled and disabled. The rotation state is static, so it is reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"
#include "promotion/data/promot_canvas_orientation.h"
#include "promotion/data/promot_orientation_manager.h"
#include "support/engine_fixture.h"

namespace {
using namespace PromotSystem;
using O = engine::ScreenOrientation;
using D = engine::DeviceOrientation;
namespace R = engine::ScreenRotation;

class ScreenOrientationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        R::Reset();
    }
    void TearDown() override {
        R::Reset();
        EngineFixture::TearDown();
    }
    // The game's own setting, taken as the manager's snapshot.
    PromotOrientationManager* Game(O screen, D device, bool lr, bool ll, bool p, bool pud) {
        R::SetScreenForTests(screen);
        R::SetDeviceForTests(device);
        R::SetAutorotateToLandscapeRight(lr);
        R::SetAutorotateToLandscapeLeft(ll);
        R::SetAutorotateToPortrait(p);
        R::SetAutorotateToPortraitUpsideDown(pud);
        // The autorotation flags are set first because the configuration read here includes them.
        // The check then decides whether the game counts as rotating freely or as fixed to the
        // given screen position.
        R::SetOrientation(ScreenOrientationConfig::CheckIsAutoRotation(ScreenOrientationConfig::GetOrientationConfig())
                              ? O::AutoRotation
                              : screen);
        return PromotOrientationManager::Instance();
    }
    // The flags come in the same order as in Game: landscape right, landscape left, portrait,
    // upside-down portrait. Right comes before left, which is easy to swap.
    static ScreenOrientationConfig Config(O o, bool lr, bool ll, bool p, bool pud) {
        ScreenOrientationConfig c;
        c.orientation = o;
        c.autorotateToLandscapeRight = lr;
        c.autorotateToLandscapeLeft = ll;
        c.autorotateToPortrait = p;
        c.autorotateToPortraitUpsideDown = pud;
        return c;
    }
};

TEST_F(ScreenOrientationTest, FreeRotationStartsFromATemporaryOrientationChosenByTheLadder) {
    // The first rule that fits wins. A screen position that is allowed stays, and otherwise an
    // allowed device position is taken. Next comes the other position of the same kind: from
    // Portrait with landscape right and upside-down portrait allowed, the result is
    // PortraitUpsideDown. Last comes the other kind, with LandscapeRight before LandscapeLeft and
    // Portrait before upside down.
    struct Case {
        const char* name;
        O screen;
        D device;
        ScreenOrientationConfig target;
        O temporary;
    } cases[] = {
        {"screen already allowed", O::LandscapeLeft, D::LandscapeLeft, Config(O::AutoRotation, true, true, false, false), O::LandscapeLeft},
        {"device position allowed", O::Portrait, D::LandscapeLeft, Config(O::AutoRotation, true, true, false, false), O::LandscapeLeft},
        {"upright device, both landscapes", O::Portrait, D::Portrait, Config(O::AutoRotation, true, true, false, false), O::LandscapeRight},
        {"flat device, landscape left only", O::Portrait, D::FaceUp, Config(O::AutoRotation, false, true, false, false), O::LandscapeLeft},
        {"only upside-down portrait", O::Portrait, D::FaceUp, Config(O::AutoRotation, true, false, false, true), O::PortraitUpsideDown},
        {"from landscape to portraits", O::LandscapeLeft, D::FaceDown, Config(O::AutoRotation, false, false, true, true), O::Portrait},
        {"from landscape right, left only", O::LandscapeRight, D::FaceUp, Config(O::AutoRotation, false, true, true, false), O::LandscapeLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R::Reset();
        // Instance makes a manager only once. Without Forget, the next round would get null after
        // the destruction at the end of this one.
        PromotOrientationManager::Forget();
        auto* manager = Game(c.screen, c.device, false, false, true, false);
        ASSERT_NE(manager, nullptr);
        manager->SetOrientationConfig(c.target);
        EXPECT_EQ(manager->tempOrientation, c.temporary);
        EXPECT_EQ(R::orientation(), c.temporary);
        // The check stays pending even in the first case, where screen and device are both allowed
        // already, because it is settled in a later frame.
        EXPECT_TRUE(manager->needCheckScreenRotation);
        EXPECT_EQ(manager->preOrientation, c.screen);
        engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(ScreenOrientationTest, APortraitGameTurnsToLandscapeAndFollowsTheDevice) {
    auto* manager = Game(O::Portrait, D::Portrait, false, false, true, false);
    manager->SetOrientationConfig(Config(O::AutoRotation, true, true, false, false));
    // The upright device is in no allowed position, so the temporary choice between the two
    // landscapes is the right one.
    EXPECT_EQ(R::orientation(), O::LandscapeRight);
    Step(3);
    EXPECT_TRUE(manager->needCheckScreenRotation);  // the device has not turned yet
    // Turning the device to an allowed position ends the wait within one frame, and free rotation
    // takes over from the temporary orientation.
    R::SetDeviceForTests(D::LandscapeLeft);
    Step();
    EXPECT_FALSE(manager->needCheckScreenRotation);
    EXPECT_EQ(R::orientation(), O::LandscapeLeft);
    // orientation() tells where the screen is now, setting() what was asked for; under free
    // rotation the two differ.
    EXPECT_EQ(R::setting(), O::AutoRotation);
    EXPECT_TRUE(R::autorotateToLandscapeLeft());
    EXPECT_FALSE(R::autorotateToPortrait());
    EXPECT_EQ(PromotOrientationManager::Instance(), manager);
}

TEST_F(ScreenOrientationTest, AWindowWithItsOwnSettingTurnsTheScreenAndGivesItBack) {
    // Creates the manager before the window exists, so its snapshot holds the game's two
    // landscapes and not the window's portrait.
    Game(O::LandscapeLeft, D::LandscapeLeft, true, true, false, false);
    auto* root = engine::GameObject::Create("Window");
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    auto* tall = engine::GameObject::Create("Tall");
    auto* wide = engine::GameObject::Create("Wide");
    auto* child = engine::GameObject::Create("Orientation");
    child->transform()->SetParent(root->transform());
    // The window is inactive while the component is added and filled in. On an active object,
    // enabling would run before the fields below are set.
    root->SetActive(false);
    auto* canvas = child->AddComponent<PromotCanvasOrientation>();
    canvas->portraitStateItems = {engine::Handle<engine::GameObject>(tall)};
    canvas->landscapeStateItems = {engine::Handle<engine::GameObject>(wide)};
    canvas->setDeviceOrientation = true;
    canvas->targetScreenOrientation = Config(O::Portrait, false, false, true, false);
    int changes = 0;
    canvas->_canvasOrientationChangeEvent.Add([&] { ++changes; });

    root->SetActive(true);  // the window opens
    EXPECT_EQ(R::orientation(), O::Portrait);
    Step(30);  // the form was tested once, at enabling, before the screen turned
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{1920, 1080}));
    EXPECT_FALSE(tall->activeSelf());
    // Once simulated time has passed, the form is tested again and the portrait screen is noticed.
    // The reference resolution swaps its sides, the tall item replaces the wide one, and the event
    // is raised once.
    StepSeconds(1);
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{1080, 1920}));
    EXPECT_TRUE(tall->activeSelf());
    EXPECT_FALSE(wide->activeSelf());
    EXPECT_EQ(changes, 1);

    root->SetActive(false);  // it closes: back to the game's landscapes
    EXPECT_EQ(R::orientation(), O::LandscapeLeft);
    // Turning the device shows that both landscapes are allowed again, and that the screen was not
    // merely put back to LandscapeLeft.
    R::SetDeviceForTests(D::LandscapeRight);
    Step();
    EXPECT_EQ(R::orientation(), O::LandscapeRight);
    EXPECT_EQ(R::setting(), O::AutoRotation);
}

TEST_F(ScreenOrientationTest, AMissingManagerIsLoggedNotCalled) {
    auto* manager = PromotOrientationManager::Instance();
    // Destroying the object does not lead to a new manager, so a window opened from here on has to
    // cope with null.
    engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(PromotOrientationManager::Instance(), nullptr);  // made only once
    engine::Log::SetEchoToStderr(false);
    // Starts before the window is enabled, since the expected error is logged at that moment.
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("Window");
    go->SetActive(false);
    auto* canvas = go->AddComponent<PromotCanvasOrientation>();
    canvas->setDeviceOrientation = true;
    go->SetActive(true);
    go->SetActive(false);
    // Only the way in needs a manager; going back without one (the end of a run) has nothing to restore.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no PromotOrientationManager"));
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
