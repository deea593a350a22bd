/*
 * Fills the target card and restarts its tween panel.
 */
#include "menus/target_paper.h"

#include "ui/ui_tween_ctrl.h"

ENGINE_REGISTER_COMPONENT(TargetPaper, "TargetPaper", engine::Component)

void TargetPaper::VisitFields(engine::FieldVisitor& v) {
    v.Field("photo", photo);
    v.Field("money", money);
}

void TargetPaper::ResetPhoto(const std::string& photoname, int earnmoney) {
    UITweenCtrl* panels = UITweenCtrl::SingTon();
    // Hidden first, so Show starts afresh on a card already showing.
    panels->SetHide(kTweenName);
    panels->Show(kTweenName);
    // A missing sprite is logged and the reward is still written.
    if (photo && !photo->SetSprite(photoname))
        engine::Log::Error("TargetPaper: no sprite \"" + photoname + "\" for the target photo");
    if (money) money->SetText(std::to_string(earnmoney));
}
