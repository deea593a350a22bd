/*
 * Draws the ad network's three visuals, namely the interstitial, the rewarded video and the
 * banner, in immediate mode, so a caller has to repeat the call for every frame an ad stays up.
 * The full-screen ones stack a stretched picture, centred text and the close button; textures come
 * from a per-session cache filled on first use. Nothing here handles input: CloseButton gives the
 * same rectangle to the drawing code and to whoever tests a press against it.
 */
#include "sdk/ads/ad_panels.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/format.h"
#include "engine/core/paths.h"
#include "engine/render/gui.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine_loop.h"

namespace sdk::ads::AdPanels {
namespace {
// In front of every GUI the game draws.
constexpr int kDepth = -100000;
constexpr float kCloseSize = 72, kCloseMargin = 16;
constexpr float kBannerWidth = 640, kBannerHeight = 100;

// The entry's shared pointer keeps the texture alive, so the raw pointer Picture returns outlives
// a regrowth of the vector and ends only when the cache is cleared.
struct Entry {
    std::string name;
    std::shared_ptr<engine::Texture> texture;
};
std::vector<Entry>& Cache() {
    static std::vector<Entry> cache;
    return cache;
}
// A texture's GL copy belongs to the platform that drew it: a new session loads them again.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { Cache().clear(); });

// The ads' pictures, or a flat colour when one is missing.
const engine::Texture* Picture(const char* name, std::uint32_t fallback) {
    auto& cache = Cache();
    for (auto& e : cache)
        if (e.name == name) return e.texture.get();
    // The flat colour is cached under the same name too, so the disk is looked at once per name
    // and session; a picture added later shows up in the next session.
    std::shared_ptr<engine::Texture> t;
    if (std::filesystem::exists(engine::Paths::Asset(std::string("textures/") + name + ".png"))) t = engine::Textures::Load(name);
    if (!t) t = engine::Textures::Solid(name, 4, 4, fallback);
    cache.push_back({name, t});
    return t.get();
}

void FullScreen(const char* picture, std::uint32_t fallback) {
    float w = engine::Gui::ScreenWidth(), h = engine::Gui::ScreenHeight();
    engine::Gui::SetDepth(kDepth);
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::DrawTexture(engine::Rect(0, 0, w, h), Picture(picture, fallback));
}

void CloseButtonDraw() {
    engine::Rect r = CloseButton(static_cast<int>(engine::Gui::ScreenWidth()));
    // Lower depths lie nearer the player: the button goes one step in front of the panel picture
    // at kDepth.
    engine::Gui::SetDepth(kDepth - 1);
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::DrawTexture(r, Picture("ad_close", 0xE0E4ECFF));
    engine::Gui::SetColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
    engine::Gui::Label(engine::Rect(r.x + r.width / 2 - 8, r.y + r.height / 2 - 12, 24, 24), "X");
}

// Labels start at their rectangle's left: centre them on the GUI font's average advance.
constexpr float kAdvance = 9;

void CentredLabel(float y, const std::string& text) {
    float w = engine::Gui::ScreenWidth();
    // "Test ad" has 7 characters, so it counts as 63 wide and starts 31.5 left of the middle. The
    // count is in bytes, which fits plain ASCII text. The extra 40 below leaves room for text
    // wider than the estimate.
    float width = kAdvance * static_cast<float>(text.size());
    engine::Gui::SetDepth(kDepth - 1);
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::Label(engine::Rect(w / 2 - width / 2, y, width + 40, 40), text);
}
}  // namespace

engine::Rect CloseButton(int screenWidth) {
    // On a screen 1080 wide, x is 1080 - 72 - 16 = 992, so the button spans 992 to 1064 across and
    // 16 to 88 down.
    return engine::Rect(static_cast<float>(screenWidth) - kCloseSize - kCloseMargin, kCloseMargin, kCloseSize, kCloseSize);
}

void DrawInterstitial() {
    FullScreen("ad_interstitial", 0x1B2735FF);
    float h = engine::Gui::ScreenHeight();
    CentredLabel(h * 0.45f, "Test ad");
    CloseButtonDraw();
}

void DrawRewardedVideo(double secondsLeft, bool ended) {
    FullScreen("ad_video", 0x10261CFF);
    float h = engine::Gui::ScreenHeight();
    CentredLabel(h * 0.2f, "Test video");
    if (ended)
        CentredLabel(h * 0.75f, "Reward earned");
    else
        CentredLabel(h * 0.75f, engine::Format("Reward in {0} s", static_cast<int>(std::ceil(secondsLeft))));
    CloseButtonDraw();
}

void DrawBanner(bool top) {
    float w = engine::Gui::ScreenWidth(), h = engine::Gui::ScreenHeight();
    engine::Rect r(w / 2 - kBannerWidth / 2, top ? 0 : h - kBannerHeight, kBannerWidth, kBannerHeight);
    // Behind the full-screen panels, which therefore cover a banner that is up at the same time.
    engine::Gui::SetDepth(kDepth + 10);
    engine::Gui::SetColor(engine::Color::White());
    engine::Gui::DrawTexture(r, Picture("ad_banner", 0x2A3F5FFF));
    engine::Gui::SetDepth(kDepth + 9);
    // Half of the 11 characters of "Test banner" is 5.5; a new text needs a new factor.
    engine::Gui::Label(engine::Rect(r.x + r.width / 2 - kAdvance * 5.5f, r.y + r.height / 2 - 14, 200, 28), "Test banner");
}

}  // namespace sdk::ads::AdPanels
