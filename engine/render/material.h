#pragma once
// A material: a shader by name and named properties (colours, floats, textures with offset and
// scale). Held by shared_ptr: renderers share one until Renderer::material() gives one its own copy.
//
// Shaders: "Standard", "Diffuse" (lit, flat-shaded: one directional light and ambient),
// "Unlit/Texture", "Unlit/Color", "Unlit/Transparent", "Sprites/Default", "Particles/Alpha Blended",
// "Particles/Additive", "Vertex Colors". Every shader multiplies _MainTex, _Color and the mesh's
// vertex colours; lit ones also _Detail (x2, as detail maps are authored).
//
// A material file (assets/materials/NAME.json):
//   {"shader": "Standard", "renderQueue": 2000,
//    "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Glossiness": 0.2},
//    "textures": {"_MainTex": {"texture": "asphalt", "offset": [0, 0], "scale": [4, 4]}}}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/shader.h"

namespace engine {

struct Texture;

class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy with every property; a new material of its own.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(std::string shaderName = "Standard") {
        return std::make_shared<Material>(std::move(shaderName));
    }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unknown shader names are logged and drawn as "Standard".
    const std::string& shader() const { return shaderName_; }
    void SetShader(std::string shaderName);
    const Shader& shaderInfo() const { return *shader_; }
    // 2000 opaque, 3000 transparent, unless set.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->defaultQueue; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // The usual shortcuts: _Color and _MainTex.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    // Missing properties read as clear colour, 0, null, offset 0 and scale 1.
    void SetColor(std::string_view property, Color c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float f);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int i) { SetFloat(property, static_cast<float>(i)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    // Every float and colour property by name, for drawing code that hands them all on.
    template <typename F>
    void ForEachFloat(F&& f) const {
        for (const auto& p : floats_) f(p.name, p.value);
    }
    template <typename F>
    void ForEachColor(F&& f) const {
        for (const auto& p : colors_) f(p.name, p.value);
    }
    // Takes every property and the shader of 'other'; the name stays.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct ColorProperty {
        std::string name;
        Color value;
    };
    struct FloatProperty {
        std::string name;
        float value = 0;
    };
    struct TextureProperty {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    TextureProperty& TextureSlot(std::string_view property);
    const TextureProperty* FindTexture(std::string_view property) const;

    std::string name_;
    std::string shaderName_;
    const Shader* shader_;
    int renderQueue_ = -1;
    // Few properties per material: a flat list reads faster than a map.
    std::vector<ColorProperty> colors_;
    std::vector<FloatProperty> floats_;
    std::vector<TextureProperty> textures_;
};

namespace Materials {
// A shared material by name from assets/materials/NAME.json; null with a logged error naming the
// file and the bad entry when missing or broken. Cached: later loads give the same material.
std::shared_ptr<Material> Load(const std::string& name);
std::shared_ptr<Material> Parse(const std::string& json, const std::string& name, std::string* error);
// True when 'm' is the cached material of its name (scene files refer to it by name).
bool IsLoaded(const Material* m);
void ClearCache();
}  // namespace Materials

}  // namespace engine
