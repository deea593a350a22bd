/*
 * Runs the fade as a two-phase state machine on an object copied from a template. StartChange
 * checks the request, makes the copy and hands it the speed and the target scene. Update then
 * raises the opacity to 1, loads the scene and lowers the opacity again until the object destroys
 * itself, while OnGUI draws the picture at the current opacity. The object outlives the scene
 * load, and its name is the sign that a change is running.
 */
#include "app/change_scene.h"

#include "engine/render/gui.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

ENGINE_REGISTER_COMPONENT(ChangeScene, "ChangeScene", engine::Component)

namespace {
constexpr const char* kChangerName = "changer";
}

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (engine::GameObject::Find(kChangerName)) return;
    // A speed of 0 or less (or not a number) would hold the covered screen for good.
    if (!(caddtime > 0)) {
        engine::Log::Error("ChangeScene: change speed " + engine::ToText(caddtime) + " to scene \"" + scenename +
                           "\" must be above 0; the change is refused");
        return;
    }
    if (!engine::SceneManager::SceneExists(scenename)) {
        engine::Log::Error("ChangeScene: no scene named \"" + scenename + "\"; the change is refused");
        return;
    }
    auto changerTemplate = engine::Resources::Load(kChangerName);
    if (!changerTemplate) {
        engine::Log::Error(std::string("ChangeScene: no \"") + kChangerName + "\" template; the change to \"" +
                           scenename + "\" is refused");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*changerTemplate);
    if (!copy) return;  // Instantiate has said why
    auto* changer = copy->GetComponent<ChangeScene>();
    if (!changer) {
        engine::Log::Error(std::string("ChangeScene: the \"") + kChangerName +
                           "\" template holds no ChangeScene; the change to \"" + scenename + "\" is refused");
        engine::DestroyImmediate(copy);
        return;
    }
    engine::DontDestroyOnLoad(copy);
    changer->addtime = caddtime;
    changer->loadName = scenename;
    // The check at the top of StartChange looks for exactly this name; without it a second change
    // could start over the first.
    copy->SetName(kChangerName);
}

void ChangeScene::Start() {
    // The clock starts here; left at 0, the first Update would take the whole time since startup
    // as one step.
    lastTime = engine::Time::realtimeSinceStartup();
    if (!image) engine::Log::Warning("ChangeScene on '" + name() + "': no fade picture; the change runs unseen");
}

void ChangeScene::Update() {
    double now = engine::Time::realtimeSinceStartup();
    // With addtime 5, a frame of 0.02 seconds moves the opacity by 0.1, so each fade lasts about
    // 0.2 seconds.
    float step = static_cast<float>(now - lastTime) * addtime;
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1) {
            isOut = false;
            nowalpha = 1;
            // Read before the load, while the old scene is still the active one. If the load
            // fails, lastSceneName keeps its value and the picture still fades out.
            std::string leaving = engine::SceneManager::GetActiveScene().name;
            if (engine::SceneManager::LoadScene(loadName)) lastSceneName = leaving;
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0) engine::Destroy(gameObject());
    }
    lastTime = now;
}

void ChangeScene::OnGUI() {
    if (!image) return;
    engine::Gui::SetDepth(0);
    engine::Color previous = engine::Gui::GetColor();
    // The last fade-out step can take nowalpha below 0, hence the clamp.
    engine::Gui::SetColor(engine::Color(1, 1, 1, engine::Mathf::Clamp01(nowalpha)));
    engine::Gui::DrawTexture(engine::Rect(0, 0, engine::Gui::ScreenWidth(), engine::Gui::ScreenHeight()), image.get());
    engine::Gui::SetColor(previous);
}

void ChangeScene::VisitFields(engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("nowalpha", nowalpha);
    v.Field("addtime", addtime);
    v.Field("isOut", isOut);
    v.Field("loadName", loadName);
}
