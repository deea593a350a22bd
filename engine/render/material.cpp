/*
 * Stores a material's properties in three flat lists searched by name. Setters overwrite an entry
 * or append a new one, while getters fall back to a default and add nothing. The shader is kept
 * both as the name asked for and as a pointer that is never null.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// The result points into the list, so it must not be used after an entry is added. A const list
// gives a const pointer.
template <typename List>
auto* FindIn(List& list, std::string_view property) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == property; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

Material::Material(std::string shaderName) : shader_(&Shader::Standard()) {
    SetShader(std::move(shaderName));
    // These two exist from the start, so HasProperty is true for them even while the texture is
    // null.
    colors_.push_back({"_Color", Color::White()});
    textures_.push_back({"_MainTex", nullptr});
}

void Material::SetShader(std::string shaderName) {
    const Shader* found = Shader::Find(shaderName);
    if (!found) {
        Log::Error("material \"" + name_ + "\": unknown shader \"" + shaderName + "\"; drawn as Standard");
        found = &Shader::Standard();
    }
    // The requested name is kept even when it is unknown: shader() then returns that name while
    // shaderInfo() returns Standard.
    shaderName_ = std::move(shaderName);
    shader_ = found;
}

void Material::SetColor(std::string_view property, Color c) {
    if (auto* p = FindIn(colors_, property)) {
        p->value = c;
        return;
    }
    colors_.push_back({std::string(property), c});
}

Color Material::GetColor(std::string_view property) const {
    const auto* p = FindIn(colors_, property);
    return p ? p->value : Color::Clear();
}

void Material::SetFloat(std::string_view property, float f) {
    if (auto* p = FindIn(floats_, property)) {
        p->value = f;
        return;
    }
    floats_.push_back({std::string(property), f});
}

float Material::GetFloat(std::string_view property) const {
    const auto* p = FindIn(floats_, property);
    return p ? p->value : 0.0f;
}

// Creates the slot when missing, so setting only an offset or scale adds a property with a null
// texture, and HasProperty then reports it. The reference holds until another slot is added.
Material::TextureProperty& Material::TextureSlot(std::string_view property) {
    if (auto* p = FindIn(textures_, property)) return *p;
    textures_.push_back({std::string(property), nullptr});
    return textures_.back();
}

const Material::TextureProperty* Material::FindTexture(std::string_view property) const {
    return FindIn(textures_, property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) { TextureSlot(property).texture = std::move(t); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->texture : nullptr;
}
void Material::SetTextureOffset(std::string_view property, Vector2 offset) { TextureSlot(property).offset = offset; }
Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->offset : Vector2{0, 0};
}
void Material::SetTextureScale(std::string_view property, Vector2 scale) { TextureSlot(property).scale = scale; }
Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto* p = FindTexture(property);
    return p ? p->scale : Vector2{1, 1};
}

bool Material::HasProperty(std::string_view property) const {
    return FindIn(colors_, property) || FindIn(floats_, property) || FindTexture(property);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // The assignment below copies every member, the render queue included, so the name is set
    // aside first and put back after.
    std::string keep = std::move(name_);
    *this = other;
    name_ = std::move(keep);
}

}  // namespace engine
