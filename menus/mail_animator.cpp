/*
 * Shows and hides an envelope through its local scale; without a paper, only the scale changes.
 */
#include "menus/mail_animator.h"

#include "engine/tween/transform_shortcuts.h"
#include "ui/tween_addition_extensity.h"

ENGINE_REGISTER_COMPONENT(MailAnimator, "MailAnimator", engine::Component)

void MailAnimator::Show() {
    transform()->SetLocalScale(engine::Vector3::One());
    if (!paper) return;
    // Puts the letter back inside first, so a repeated Show replays the whole slide.
    paper->SetLocalPosition(kPaperIn);
    TweenAdditionExtensity::SetLegacyEase(engine::Tweens::LocalMove(paper.Get(), kPaperOut, kSlideSeconds),
                                          LegacyEaseType::EaseOutExpo);
}

void MailAnimator::Hide() { transform()->SetLocalScale(engine::Vector3::Zero()); }
