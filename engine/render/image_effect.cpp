/*
 * Holds the global image effect switch and keyword list, and gathers the frame's steps by letting
 * each enabled effect append to one chain. The support flag is only stored and reported here;
 * CollectFrame builds the chain whatever its value.
 */
#include "engine/render/image_effect.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ImageEffect, "ImageEffect", Component)

namespace {
struct EffectState {
    bool supported = false;
    std::vector<std::string> keywords;
};
EffectState& S() {
    static EffectState s;
    return s;
}
}  // namespace

bool ImageEffects::supportsImageEffects() { return S().supported; }
void ImageEffects::SetSupported(bool supported) { S().supported = supported; }

void ImageEffects::EnableKeyword(std::string_view keyword) {
    // Each keyword is stored once, however often it is enabled, so a single disable turns it off.
    if (!IsKeywordEnabled(keyword)) S().keywords.emplace_back(keyword);
}

void ImageEffects::DisableKeyword(std::string_view keyword) {
    std::erase_if(S().keywords, [&](const std::string& k) { return k == keyword; });
}

bool ImageEffects::IsKeywordEnabled(std::string_view keyword) {
    const auto& k = S().keywords;
    return std::find(k.begin(), k.end(), keyword) != k.end();
}

ImageChain ImageEffects::CollectFrame() {
    ImageChain chain;
    for (Camera* camera : Camera::allCameras()) {
        // Effects share the chain, so the order of these loops is the order of the steps.
        for (ImageEffect* effect : camera->gameObject()->GetComponents<ImageEffect>())
            if (effect->isActiveAndEnabled()) Guarded("OnRenderImage", effect, [&] { effect->OnRenderImage(chain); });
    }
    return chain;
}

}  // namespace engine
