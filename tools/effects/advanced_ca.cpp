/*
 * Start names the shader, Update selects the colour pair through shader keywords, and
 * OnRenderImage draws the picture through a material made from that shader.
 */
#include "tools/effects/advanced_ca.h"

#include "engine/render/shader.h"

using namespace engine;

void AdvancedCA::VisitFields(FieldVisitor& v) {
    v.Field("curShader", curShader);
    v.Field("DispersionAmount", DispersionAmount);
    v.Field("Colors", Colors);
}

void AdvancedCA::Start() {
    if (!ImageEffects::supportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    curShader = "Custom/AdvancedCA";
}

// Exactly one of the two keywords is enabled after each update, so changing Colors at run time
// takes effect.
void AdvancedCA::Update() {
    bool redGreen = Colors == ColorSet::RedGreen;
    (redGreen ? ImageEffects::EnableKeyword : ImageEffects::DisableKeyword)("REDGREEN");
    (redGreen ? ImageEffects::DisableKeyword : ImageEffects::EnableKeyword)("REDBLUE");
}

void AdvancedCA::OnRenderImage(ImageChain& chain) {
    // Without a usable shader the picture is passed on unchanged.
    if (curShader.empty() || !Shader::Find(curShader)) {
        chain.Copy();
        return;
    }
    if (!curMaterial) curMaterial = Material::Create(curShader);
    curMaterial->SetFloat("_Amount", DispersionAmount);
    chain.Blit(curMaterial);
}

ENGINE_REGISTER_COMPONENT(AdvancedCA, "AdvancedCA", engine::ImageEffect)
