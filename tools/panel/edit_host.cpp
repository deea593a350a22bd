/*
 * Opens a scene or template file for editing and ties the developer panel and a view camera to it
 * for as long as the host lives. Open loads the document, checks the selection, builds the camera
 * and only then switches the panel on, so a failure leaves no camera or hook behind. The panel
 * holds a plain pointer to the document, which the host owns; the destructor therefore detaches it
 * before the document is freed.
 */
#include "tools/panel/edit_host.h"

#include "engine/core/core.h"
#include "engine/editor/dev_panel.h"
#include "engine/editor/edit_mode.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/dont_save.h"
#include "tools/cameras/mouse_look.h"

using namespace engine;

std::unique_ptr<EditHost> EditHost::Open(const std::string& file, const std::string& select, std::string* error) {
    EditMode::Enter();
    std::unique_ptr<EditHost> host(new EditHost());
    host->document_ = SceneDocument::Open(file, error);
    if (!host->document_) return nullptr;
    GameObject* selected = nullptr;
    // An empty select means no selection and is not an error. A name that is not found writes
    // through error, which must then not be null.
    if (!select.empty() && !(selected = host->document_->Find(select))) {
        *error = file + ": no object at '" + select + "'";
        return nullptr;
    }
    for (const auto& p : host->document_->problems()) Log::Warning(p);

    // The editor's own eye: drawn over the file's cameras, never saved.
    GameObject* view = GameObject::Create("Editor View");
    DontSave::Mark(view);
    view->transform()->SetPosition({0, 25, -45});
    view->transform()->SetLocalEulerAngles({25, 0, 0});
    auto* camera = view->AddComponent<Camera>();
    camera->depth = 100;
    auto* look = view->AddComponent<MouseLook>();
    // The same tilt as the 25 degrees set on the transform, with the opposite sign.
    look->rotationY = -25;
    // The hook keeps a handle and not the pointer, so it finds null once the camera object is
    // gone.
    Handle<MouseLook> eye(look);
    // Mouse-look sleeps in edit mode like every game component; the host turns it by hand.
    host->hook_ = EngineLoop::AddHook(EngineLoop::HookPoint::AfterUpdate, [eye](const auto&) {
        if (MouseLook* l = eye.Get(); l && Input::GetMouseButton(1)) l->Update();
    });

    DevPanel::Enable(true);
    DevPanel::SetVisible(true);
    DevPanel::SetDocument(host->document_.get());
    DevPanel::Select(selected);
    return host;
}

EditHost::~EditHost() {
    // The members are destroyed after this body, so document_ is still alive while the panel lets
    // go of it.
    EngineLoop::RemoveHook(hook_);
    DevPanel::SetDocument(nullptr);
    DevPanel::Enable(false);
}
