/*
 * Draws a plain title page from the values in the Main store and waits for input. Return, Space or
 * mouse button 0 plays a click and asks ChangeScene for nextScene; Escape quits.
 */
#include "app/cover_placeholder.h"

#include "app/change_scene.h"
#include "app/main_store.h"
#include "engine/input/input.h"
#include "engine/render/gui.h"
#include "engine/runtime/application.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(CoverPlaceholder, "CoverPlaceholder", engine::Component)

void CoverPlaceholder::VisitFields(FieldVisitor& v) {
    v.Field("nextScene", nextScene);
    v.Field("changeSpeed", changeSpeed);
}

void CoverPlaceholder::Update() {
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) || Input::GetMouseButtonDown(0)) {
        Main::Sington()->Play2DSound("click");
        // Presses during a running fade still click, but StartChange ignores them.
        ChangeScene::StartChange(nextScene, changeSpeed);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

void CoverPlaceholder::OnGUI() {
    Main* store = Main::Sington();
    float w = Gui::ScreenWidth(), h = Gui::ScreenHeight();
    Gui::SetColor(Color::White());
    // Each label is centred by starting half its width left of the middle: 240 wide, so 120 back.
    Gui::Label(Rect(w * 0.5f - 120, h * 0.3f, 240, 40), "POLICE CHASE");
    Gui::Label(Rect(w * 0.5f - 160, h * 0.45f, 320, 30),
               Format("Coins {0}   Level {1}   Car {2}", store->coins, store->nowLevel, store->nowCar));
    Gui::Label(Rect(w * 0.5f - 160, h * 0.6f, 320, 30), "Click or press Return");
}
