// Developer overlays, inspectors and cameras, headless.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/main_store.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/runtime/application.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "tools/cameras/fly_cam.h"
#include "tools/cameras/fps_display.h"
#include "tools/cameras/mouse_look.h"
#include "tools/cameras/waypoint_cam.h"
#include "tools/effects/advanced_ca.h"
#include "tools/effects/dynamic_dof.h"
#include "tools/effects/vintage.h"
#include "tools/inspectors/sound_setting_audio_info_viewer.h"
#include "tools/overlays/capture_file.h"
#include "tools/overlays/frame_counters.h"
#include "tools/overlays/level_index_text.h"
#include "tools/overlays/screenshot.h"

namespace {

using namespace engine;

using OverlaysTest = testing_support::EngineFixture;

// One Screenshot is kept at a time, through a static instance. The newcomer on another object
// takes that whole object with it, while the newcomer on the first one's object goes alone,
// because removing the object would remove the kept component too.
TEST_F(OverlaysTest, ASecondScreenshotGoesWithItsObjectOrAloneOnTheSameObject) {
    GameObject* first = GameObject::Create("Shots");
    first->AddComponent<Screenshot>();
    Step();
    EXPECT_EQ(first->name(), "Screenshot");
    // Handles read as false once their target is destroyed, so they can be tested afterwards where
    // a raw pointer would dangle.
    Handle<GameObject> other(GameObject::Create("Other"));
    other->AddComponent<Screenshot>();
    Handle<Screenshot> same(first->AddComponent<Screenshot>());
    Step(2);
    EXPECT_FALSE(other);
    EXPECT_FALSE(same);
    EXPECT_TRUE(first->GetComponent<Screenshot>());
    // The static instance outlives this test's objects, so it is cleared by hand and the next test
    // starts without one.
    Screenshot::instance = nullptr;
}

TEST_F(OverlaysTest, HiddenForOneFrameAndAnAlreadyInactiveObjectStaysInactive) {
    auto* shot = GameObject::Create("S")->AddComponent<Screenshot>();
    GameObject* panel = GameObject::Create("Panel");
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // One active, one inactive and one empty entry. The state recorded before hiding is 1, 0 and
    // 0, so an empty entry counts as inactive and needs no object behind it.
    shot->disableGameObject = {Handle<GameObject>(panel), Handle<GameObject>(off), nullptr};
    Step();
    shot->GetScreenShot();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(shot->disableGameObjectPreState, (std::vector<int>{1, 0, 0}));
    // A frame later the objects recorded as 1 are switched on again; the one recorded as 0 is left
    // as it was, or taking a picture would reveal an object that the scene had hidden.
    Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    Screenshot::instance = nullptr;
}

TEST_F(OverlaysTest, CapturesNeverOverwriteAndAnUnwritableFolderFallsBackToTheDataPath) {
    std::string first = CaptureFile::NextPath(dataDir, "Demo");
    EXPECT_EQ(first, dataDir + "/Demo.png");
    // Writing the file makes the plain name taken, so the next path gets the number 2.
    std::ofstream(first) << "x";
    EXPECT_EQ(CaptureFile::NextPath(dataDir, "Demo"), dataDir + "/Demo-2.png");
    LogCapture log;
    // The folder cannot be used, so the name is sought in the data folder instead. Demo.png is
    // already there, hence Demo-2.png: the fallback keeps the rule against overwriting.
    EXPECT_EQ(CaptureFile::NextPath("/nonexistent/place", "Demo"), dataDir + "/Demo-2.png");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be written"));
    EXPECT_EQ(Screenshot::GetPreFileLocation(), Application::dataPath());
    // Until a location has been saved the data path is the answer; after that the saved text comes
    // back as it was given.
    Screenshot::SaveFileLocationHistroy("/somewhere");
    EXPECT_EQ(Screenshot::GetPreFileLocation(), "/somewhere");
    EXPECT_EQ(Screenshot::FolderSeparatedStr(), "/");
}

TEST_F(OverlaysTest, TheLevelLabelAndTheFrameCounterRead) {
    Main* main = Main::Sington();
    ASSERT_TRUE(main);
    main->nowLevel = 7;
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    auto* label = text->gameObject()->AddComponent<LevelIndexText>();
    label->infoText = Handle<Text>(text);
    Step();
    EXPECT_EQ(text->text(), "NowLevel:7");

    auto* fps = GameObject::Create("Fps")->AddComponent<ShowFps>();
    Step();
    fps->updateInterval = 0.99f;
    // Update is called by hand on a prepared measuring period: it began 1.0 second ago, just past
    // the 0.99 interval, with 49 frames counted. This call makes the fiftieth, so the label reads
    // 50 frames in one second, or 1000 / 50 = 20.0 ms each.
    fps->lastInterval = Time::realtimeSinceStartup() - 1.0;
    fps->frames = 49;
    fps->Update();
    ASSERT_TRUE(fps->gui);
    EXPECT_EQ(fps->gui->text(), "20.0ms 50.00FPS");
    GameObject* display = fps->gui->gameObject();
    EXPECT_EQ(display->name(), "FPS Display");
    // The counter made this display object itself and must take it away when disabled. The handle
    // shows that without a further step.
    Handle<GameObject> shown(display);
    fps->SetEnabled(false);
    EXPECT_FALSE(shown);
}

TEST_F(OverlaysTest, TheAudioViewerFollowsPlayPauseAndResume) {
    GameObject* go = GameObject::Create("Sound");
    auto* source = go->AddComponent<AudioSource>();
    auto* viewer = go->AddComponent<SoundSettingAudioInfoViewer>();
    viewer->targetAudio = Handle<AudioSource>(source);
    Step();
    EXPECT_EQ(viewer->length, -1);  // no clip
    EXPECT_EQ(viewer->process, 0);
    source->clip = "Boost";
    viewer->Play();
    // Thirty frames are half a second of sound; the bound of 0.3 leaves room for the delay before
    // playing starts.
    Step(30);
    EXPECT_TRUE(viewer->nowPlaying);
    EXPECT_GT(viewer->length, 0);
    float at = viewer->nowTime;
    EXPECT_GT(at, 0.3f);
    EXPECT_NEAR(viewer->process, at / viewer->length, 1e-5f);
    viewer->Pause();
    // Twenty frames would move a running sound on by a third of a second, far beyond the 0.02
    // allowed, so this tells a real pause from a changed flag.
    Step(20);
    EXPECT_FALSE(viewer->nowPlaying);
    EXPECT_NEAR(viewer->nowTime, at, 0.02f);
    viewer->UnPause();
    viewer->UnPause();  // only a paused source resumes
    Step(5);
    EXPECT_TRUE(viewer->nowPlaying);
    EXPECT_GT(viewer->nowTime, at);
    // The start time is applied by SetTime, and the one frame after it adds 1/60, so about 0.117
    // is expected.
    viewer->targetSartTime = 0.1f;
    viewer->SetTime();
    Step();
    EXPECT_NEAR(viewer->nowTime, 0.1f + 1.0f / 60, 0.03f);
}

TEST_F(OverlaysTest, TheFpsWindowReadsSixtyInGreenAndSkipsFramesWithoutGameTime) {
    auto* display = GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    Step(40);
    EXPECT_EQ(display->sFPS, "60.0");
    EXPECT_EQ(display->color, Color(0, 1, 0, 1));
    // With the time scale at zero a frame has no game time, and a rate divided by it would not be
    // finite. Once in the running sum, such a value would spoil later readings, so those frames
    // must be left out.
    Time::SetTimeScale(0);
    Step(40);
    EXPECT_TRUE(std::isfinite(display->accum));
    Time::SetTimeScale(1);
    bool windowDrawn = false;
    // Other windows may draw in the same frame, so the whole command list is searched for the
    // label.
    for (const auto& c : Gui::Commands()) windowDrawn |= c.kind == GuiCommand::Kind::Label && c.text.find(" FPS") != std::string::npos;
    EXPECT_TRUE(windowDrawn);
}

TEST_F(OverlaysTest, MouseLookNeverPitchesBeyondItsLimits) {
    std::string events = R"({"events": [)";
    // Thirty pointer moves on frames 2 to 31, each 20 pixels further in y with x unchanged, so the
    // pitch alone is driven, by 580 pixels in total and well past the limit.
    for (int i = 0; i < 30; ++i)
        events += (i ? "," : "") + std::string(R"({"frame": )") + std::to_string(i + 2) +
                  R"(, "pointer": "move", "x": 100, "y": )" + std::to_string(100 + 20 * i) + "}";
    RestartWithTimeline(events + "]}");
    auto* look = GameObject::Create("Eye")->AddComponent<MouseLook>();
    Step(32);
    EXPECT_EQ(look->rotationY, 60);
    float pitch = look->transform()->localEulerAngles().x;
    // An angle may be read back in the range 0 to 360, where the limit shows as 300; 300 - 360
    // gives -60. The sign is opposite to rotationY, which stands at 60.
    EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, -60, 1e-3f);
}

TEST_F(OverlaysTest, TheFlyCameraVisitsTheWaypointsInTurnAndTheirGizmosAreDrawn) {
    GameObject* path = GameObject::Create("Path");
    path->transform()->SetPosition({0, 0, 40});
    // The path object is itself the first waypoint, at (0, 0, 40), and its two children follow,
    // which makes the three expected below. The children's positions are set after parenting, as
    // world positions.
    for (Vector3 p : {Vector3{40, 0, 40}, Vector3{40, 0, 0}}) {
        GameObject* w = GameObject::Create("W");
        w->transform()->SetParent(path->transform(), false);
        w->transform()->SetPosition(p);
    }
    auto* waypoints = path->AddComponent<WaypointCam>();
    // The list is static and is filled as soon as the component is added, with no step in between,
    // so the camera made next finds it complete.
    ASSERT_EQ(WaypointCam::waypoints.size(), 3u);
    auto* cam = GameObject::Create("Cam")->AddComponent<FlyCam>();
    cam->rotateSpeed = 20;
    std::vector<int> visited{cam->currentWaypoint};
    // Just the changes of waypoint are recorded. Five entries show one full round and the wrap
    // from 2 back to 0; the limit of 2000 steps ends the loop if a waypoint is never reached.
    for (int i = 0; i < 2000 && visited.size() < 5; ++i) {
        Step();
        if (cam->currentWaypoint != visited.back()) visited.push_back(cam->currentWaypoint);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));

    waypoints->OnDrawGizmos();
    const auto& shapes = DebugDraw::Shapes();
    // Three waypoints give six shapes, two apiece; the first pair is a shape of radius 1 and a
    // wire sphere of radius 6.
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(shapes[0].radius, 1);
    EXPECT_EQ(shapes[1].radius, 6);
    EXPECT_EQ(shapes[1].kind, DebugShape::Kind::WireSphere);
    // The static list would otherwise carry this test's waypoints over into the next one.
    WaypointCam::waypoints.clear();
}

TEST_F(OverlaysTest, AtItsWaypointTheFlyCameraKeepsItsHeading) {
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({5, 0, 5});
    point->AddComponent<WaypointCam>();
    auto* cam = GameObject::Create("Cam")->AddComponent<FlyCam>();
    // With no speed the camera stays exactly on the waypoint. The direction to it then has zero
    // length and gives no heading, so the camera must keep the 30 degrees it was given.
    cam->moveSpeed = 0;
    cam->transform()->SetPosition({5, 0, 5});
    cam->transform()->SetLocalEulerAngles({0, 30, 0});
    Step(3);
    Quaternion r = cam->transform()->rotation(), expected = Quaternion::Euler({0, 30, 0});
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1, not its sign.
    EXPECT_NEAR(std::abs(r.x * expected.x + r.y * expected.y + r.z * expected.z + r.w * expected.w), 1, 1e-5f);
    EXPECT_FALSE(std::isnan(r.w));
    WaypointCam::waypoints.clear();
}

TEST_F(OverlaysTest, WithoutImageEffectSupportTheEffectsSwitchThemselvesOff) {
    GameObject* go = GameObject::Create("Cam");
    go->AddComponent<Camera>();
    auto* ca = go->AddComponent<AdvancedCA>();
    auto* vintage = go->AddComponent<Vintage>();
    // The effects check for support while running and disable themselves, so the frame collected
    // afterwards has no image effect steps.
    Step();
    EXPECT_FALSE(ca->enabled());
    EXPECT_FALSE(vintage->enabled());
    EXPECT_TRUE(ImageEffects::CollectFrame().steps().empty());
}

TEST_F(OverlaysTest, TheFocusFollowsWhatLiesAheadAlongACyanRay) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 20});
    wall->AddComponent<BoxCollider>();
    GameObject* eye = GameObject::Create("Eye");
    GameObject* focus = GameObject::Create("Focus");
    auto* dof = eye->AddComponent<DynamicDOF>();
    dof->origin = Handle<Transform>(eye->transform());
    dof->target = Handle<GameObject>(focus);
    Step(3);
    // The wall's centre is at z 20 and its box is one unit deep, so a ray from the origin along z
    // meets the near face at 19.5, and the focus is placed there.
    EXPECT_NEAR(focus->transform()->position().z, 19.5f, 1e-3f);
    ASSERT_FALSE(DebugDraw::Shapes().empty());
    EXPECT_EQ(DebugDraw::Shapes().back().color, Color(0, 1, 1, 1));
}

}  // namespace
