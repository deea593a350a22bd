/*
 * Start names the shader, or disables the effect where image effects are unsupported;
 * OnRenderImage then blits the picture through a material carrying three colours and their levels.
 */
#include "tools/effects/vintage.h"

#include "engine/render/shader.h"

using namespace engine;

void Vintage::VisitFields(FieldVisitor& v) {
    v.Field("curShader", curShader);
    v.Field("Yellow", Yellow);
    v.Field("Cyan", Cyan);
    v.Field("Magenta", Magenta);
    v.Field("YellowLevel", YellowLevel);
    v.Field("CyanLevel", CyanLevel);
    v.Field("MagentaLevel", MagentaLevel);
}

void Vintage::Start() {
    if (!ImageEffects::supportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    curShader = "Custom/Vintage";
}

void Vintage::OnRenderImage(ImageChain& chain) {
    // The chain still needs an output when the shader is absent, so the picture is copied through.
    if (curShader.empty() || !Shader::Find(curShader)) {
        chain.Copy();
        return;
    }
    // OnDisable drops the material, so the first draw after re-enabling makes a new one. The
    // values below are set on every draw, so field edits show at once.
    if (!curMaterial) curMaterial = Material::Create(curShader);
    curMaterial->SetFloat("_YellowLevel", YellowLevel);
    curMaterial->SetFloat("_CyanLevel", CyanLevel);
    curMaterial->SetFloat("_MagentaLevel", MagentaLevel);
    curMaterial->SetColor("_Yellow", Yellow);
    curMaterial->SetColor("_Cyan", Cyan);
    curMaterial->SetColor("_Magenta", Magenta);
    chain.Blit(curMaterial, -1);
}

ENGINE_REGISTER_COMPONENT(Vintage, "Vintage", engine::ImageEffect)
