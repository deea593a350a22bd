/*
 * Runs the rating panel: Start numbers the stars and points them back here, after which their
 * hover and click events arrive as calls with that number. Hovering swaps sprites on a run of
 * StarRoot's children, while each answer logs its tap, does its own work and then goes through
 * Close. The star numbers and the sprite loop share one index, the child position, so the two must
 * change together.
 */
#include "services/star_handler.h"

#include "engine/ui/image.h"
#include "services/analytics_event.h"
#include "services/app_infos.h"
#include "services/message_box.h"
#include "services/rateme_level_handler.h"
#include "services/sdk_manager.h"
#include "services/star_button.h"

ENGINE_REGISTER_COMPONENT(StarHandler, "StarHandler", engine::Component, ENGINE_METHOD(StarHandler, StarClicked),
                          ENGINE_METHOD(StarHandler, NeverClicked), ENGINE_METHOD(StarHandler, MaybeClicked))

namespace {
// Shows a sprite to the visitor as its text reference. The sprite is resolved again only when the
// visitor changed that text, so a visitor that merely reads leaves the pointer alone.
void SpriteField(engine::FieldVisitor& v, const char* name, std::shared_ptr<engine::Sprite>& sprite) {
    std::string reference = engine::Sprites::Reference(sprite), before = reference;
    v.Field(name, reference);
    if (reference != before) sprite = engine::Sprites::Resolve(reference);
}
}  // namespace

void StarHandler::VisitFields(engine::FieldVisitor& v) {
    v.Field("menuAnalyticsName", menuAnalyticsName);
    v.Field("StarRoot", StarRoot);
    SpriteField(v, "SelectedSprite", SelectedSprite);
    SpriteField(v, "UnselectedSprite", UnselectedSprite);
}

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::Start() {
    if (!StarRoot) {
        engine::Log::Error("StarHandler on '" + name() + "': no StarRoot is set; the stars do nothing");
        return;
    }
    const auto& stars = StarRoot->transform()->Children();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto* star = stars[i]->gameObject()->GetComponent<StarButton>();
        if (!star) continue;
        // A child without a StarButton is skipped but still uses up its index, which keeps ID
        // equal to the position ShowStars counts to.
        star->ID = static_cast<int>(i);
        star->Handler = engine::Handle<StarHandler>(this);
    }
}

void StarHandler::ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!StarRoot) return;
    const auto& stars = StarRoot->transform()->Children();
    // Includes id itself: id 2 changes children 0, 1 and 2. An id past the end stops at the last
    // child, and a negative one changes nothing.
    for (int i = 0; i <= id && i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[static_cast<std::size_t>(i)]->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void StarHandler::HoverStar(int id) { ShowStars(id, SelectedSprite); }
// Darkens the whole run up to id, so when the pointer moves between stars the exit must come
// before the next enter, or it would undo the new star's lighting.
void StarHandler::HoverExitStar(int id) { ShowStars(id, UnselectedSprite); }

void StarHandler::LogButtonClickEvent(const std::string& buttonType) const {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void StarHandler::Close() {
    // The handler may be absent, for which the null test stands; the dialog is closed either way.
    if (RatemeLevelHandler* handler = RatemeLevelHandler::UnSafeInstance()) handler->OnRatemeDialogClose();
    MessageBox::CloseCurrent();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
    Close();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    if (SDKManager* sdk = SDKManager::Instance(); sdk && sdk->appInfos) sdk->appInfos->SetRatemeDisabled(true);
    Close();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    Close();
}
