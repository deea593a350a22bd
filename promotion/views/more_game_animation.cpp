/*
 * Switches two objects on whether the more-games list is ready and, while the ready one is active
 * in the hierarchy, counts unscaled time towards the next play. A play runs from Update through
 * StartPlay to EndPlay, and isPlaying keeps a second one from starting meanwhile. EndPlay puts the
 * timer back to 0, so timeDuration is the pause between the end of one play and the start of the
 * next.
 */
#include "promotion/views/more_game_animation.h"

#include "promotion/views/promot_more_games_list.h"
#include "ui/ui_animation.h"
#include "ui/widget_tween.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(MoreGameAnimation, "PromotSystem.MoreGameAnimation", engine::Component)

void MoreGameAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("hasPromote", hasPromote);
    v.Field("hasObject", hasObject);
    v.Field("noObject", noObject);
    v.Field("timeDuration", timeDuration);
    v.Field("dorvaAnimation", dorvaAnimation);
    v.Field("uitweenname", uitweenname);
}

// Starts with the wait already used up: with 3 seconds set, the first counted frame takes the
// timer past 3 and plays at once.
void MoreGameAnimation::Start() { timer = timeDuration; }

void MoreGameAnimation::Update() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    const bool ready = list && list->readyToShow();
    if (hasObject && hasObject->activeSelf() != ready) hasObject->SetActive(ready);
    if (noObject && noObject->activeSelf() == ready) noObject->SetActive(!ready);
    if (!hasObject || !hasObject->activeInHierarchy()) return;
    timer += engine::Time::unscaledDeltaTime();
    if (isPlaying || timer <= timeDuration) return;
    StartPlay();
}

void MoreGameAnimation::StartPlay() {
    isPlaying = true;
    UiAnimation* book = dorvaAnimation.Get();
    if (!book) {
        EndPlay();
        return;
    }
    if (book->loop == 0) {
        engine::Handle<MoreGameAnimation> self(this);
        // The callback can outlive this component, so it holds a handle and does nothing once that
        // is empty.
        book->PlayOnce([self] {
            if (self) self->EndPlay();
        }, true);
    } else {
        // With a nonzero loop the end callback is left empty, and a fixed half second of real time
        // ends the play instead.
        book->PlayOnce([] {}, true);
        StartCoroutine(EndAfter(0.5f));
    }
}

engine::Routine MoreGameAnimation::EndAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    EndPlay();
}

void MoreGameAnimation::EndPlay() {
    isPlaying = false;
    timer = 0;
    Lumisk::Widget::UITween::ShowTween(uitweenname, true);
}

}  // namespace PromotSystem
