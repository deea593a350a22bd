/*
 * Shows one message box at a time and sends its answer to a target object by method name. AddInfo
 * replaces an open dialog, copies the template, places it before a camera and fills in the text,
 * target and buttons; Start pops the body open and connects the clicks. OnYes and OnNo pass their
 * stored name to Answer, then destroy the dialog.
 */
#include "menus/dialog.h"

#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(Dialog, "Dialog", engine::Component, ENGINE_METHOD(Dialog, OnYes),
                          ENGINE_METHOD(Dialog, OnNo), ENGINE_METHOD(Dialog, OnOtherButton))

namespace {
constexpr float kPopTime = 0.5f;
constexpr float kCameraDistance = 1;
}  // namespace

Dialog* Dialog::AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction,
                        float txtsize, bool isTip, const std::string& nofunction) {
    // The replaced dialog goes without sending an answer. sington is cleared at once, so the
    // failing returns below don't leave it pointing at the old dialog.
    if (sington) engine::Destroy(sington->gameObject());
    sington = nullptr;
    auto original = engine::Resources::Load(kTemplateName);
    if (!original) {
        engine::Log::Error(std::string("Dialog: no \"") + kTemplateName + "\" template; \"" + info + "\" is not shown");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*original);
    if (!copy) return nullptr;  // Instantiate has said why
    auto* dialog = copy->GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error(std::string("Dialog: the \"") + kTemplateName + "\" template holds no Dialog; \"" + info +
                           "\" is not shown");
        // Without the component the copy's buttons would never be connected, so it is removed at
        // once and does not stay in the scene.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    sington = dialog;
    copy->transform()->SetPosition(Placement());
    if (dialog->info) {
        dialog->info->SetText(info);
        dialog->info->SetCharacterSize(txtsize);
    }
    dialog->messTarget = target;
    dialog->messFunction = yesFunction;
    dialog->noFunction = nofunction;
    // A tip has ok alone; a question has yes and no. Start ties ok to OnNo, so a tip answers with
    // nofunction.
    if (dialog->ok) dialog->ok->gameObject()->SetActive(isTip);
    if (dialog->yes) dialog->yes->gameObject()->SetActive(!isTip);
    if (dialog->no) dialog->no->gameObject()->SetActive(!isTip);
    return dialog;
}

Dialog* Dialog::AddNoAdInfo(engine::GameObject* target) { return AddInfo(target, kNoAdText, "", 0.2f, true, ""); }

engine::Vector3 Dialog::Placement() {
    // This offset runs along the world's z axis whichever way the menu camera faces, while the
    // fallback below follows the main camera's forward direction.
    if (engine::GameObject* menuCamera = engine::GameObject::Find(kMenuCameraName))
        return menuCamera->transform()->position() + engine::Vector3(0, 0, kCameraDistance);
    engine::Camera* main = engine::Camera::main();
    engine::Log::Error(std::string("Dialog: no camera object named \"") + kMenuCameraName + "\"; " +
                       (main ? "placed before the main camera" : "no main camera either: placed at the origin"));
    if (!main) return engine::Vector3::Zero();
    engine::Transform* t = main->transform();
    return t->position() + t->forward() * kCameraDistance;
}

void Dialog::Start() {
    if (body) {
        body->SetLocalScale(engine::Vector3::Zero());
        auto pop = engine::Tweens::Scale(body.Get(), engine::Vector3::One(), kPopTime);
        TweenAdditionExtensity::SetLegacyEase(pop, LegacyEaseType::EaseOutBack);
        // Lets the pop run even while the game's time scale is 0.
        TweenAdditionExtensity::SetLegacyUpdate(pop, LegacyUpdateType::TimeScaleIndependent);
    }
    if (yes) yes->onClick.Add(this, [this] { OnYes(); });
    if (no) no->onClick.Add(this, [this] { OnNo(); });
    if (ok) ok->onClick.Add(this, [this] { OnNo(); });
    if (otherButton) otherButton->onClick.Add(this, [this] { OnOtherButton(); });
}

void Dialog::OnYes() {
    // The handler may open a new dialog, as CarSelect::BuyCar does when coins are short. sington
    // is then the new one, so the object destroyed below is this dialog's own and not sington's.
    Answer(messFunction);
    engine::Destroy(gameObject());
}

void Dialog::OnNo() {
    Answer(noFunction);
    engine::Destroy(gameObject());
}

void Dialog::Answer(const std::string& message) {
    // An empty name means the button just closes the dialog.
    if (message.empty()) return;
    // The target may have gone while the dialog was open; the answer then has no one to reach.
    if (!messTarget) {
        engine::Log::Warning("Dialog: the target of \"" + message + "\" is gone; the answer is dropped");
        return;
    }
    messTarget->SendMessage(message);
}

void Dialog::OnOtherButton() {
    engine::Transform* t = transform();
    // A press during a pulse starts again from scale one; the two yoyo loops grow or shrink to the
    // scale field and come back.
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::One());
    auto pulse = engine::Tweens::Scale(t, engine::Vector3::One() * scale, scaleTime).SetLoops(2, engine::LoopType::Yoyo);
    TweenAdditionExtensity::SetLegacyEase(pulse, easeType);
}

void Dialog::VisitFields(engine::FieldVisitor& v) {
    v.Field("info", info);
    v.Field("body", body);
    v.Field("messTarget", messTarget);
    v.Field("messFunction", messFunction);
    v.Field("noFunction", noFunction);
    v.Field("yes", yes);
    v.Field("no", no);
    v.Field("ok", ok);
    v.Field("otherButton", otherButton);
    v.Field("scale", scale);
    v.Field("scaleTime", scaleTime);
    v.Field("easeType", easeType);
}
