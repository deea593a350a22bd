// Shared materials by name from assets/materials/NAME.json.
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/json_file.h"

namespace engine::Materials {
namespace {
using nlohmann::json;

// The cache shares ownership, so a loaded material lives at least until ClearCache, even with no
// other holder.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    return cache;
}

// Applies one section; returns the reason it is bad, or empty.
std::string ReadColors(const json& section, Material& m) {
    for (const auto& [key, value] : section.items()) {
        // Alpha starts at 1 for colours given as three numbers: [1, 0.5, 0] becomes (1, 0.5, 0,
        // 1).
        float c[4] = {0, 0, 0, 1};
        if (!ReadJsonNumbers(value, c, 4) && !ReadJsonNumbers(value, c, 3))
            return "colour \"" + key + "\" must be three or four numbers";
        m.SetColor(key, Color(c[0], c[1], c[2], c[3]));
    }
    return {};
}

std::string ReadFloats(const json& section, Material& m) {
    for (const auto& [key, value] : section.items()) {
        if (!value.is_number()) return "float \"" + key + "\" is not a number";
        m.SetFloat(key, value.get<float>());
    }
    return {};
}

std::string ReadTextures(const json& section, Material& m) {
    for (const auto& [key, value] : section.items()) {
        if (!value.is_object()) return "texture \"" + key + "\" must be an object";
        float v[2];
        // Each of the three keys is optional. A slot without them keeps offset (0, 0), scale (1,
        // 1) and a null texture, and an empty object adds no slot at all.
        if (auto it = value.find("offset"); it != value.end()) {
            if (!ReadJsonNumbers(*it, v, 2)) return "texture \"" + key + "\": \"offset\" must be two numbers";
            m.SetTextureOffset(key, {v[0], v[1]});
        }
        if (auto it = value.find("scale"); it != value.end()) {
            if (!ReadJsonNumbers(*it, v, 2)) return "texture \"" + key + "\": \"scale\" must be two numbers";
            m.SetTextureScale(key, {v[0], v[1]});
        }
        if (auto it = value.find("texture"); it != value.end()) {
            if (!it->is_string()) return "texture \"" + key + "\": \"texture\" must be a name";
            // A missing picture is logged by Textures and the slot stays empty: the rest still draws.
            m.SetTexture(key, Textures::Load(it->get<std::string>()));
        }
    }
    return {};
}

std::shared_ptr<Material> Fail(const std::string& why, std::string* error) {
    if (error) *error = why;
    return nullptr;
}
}  // namespace

// All or nothing: the first problem gives null with its reason in 'error', and the partly filled
// material is dropped. 'error' may be null, and is cleared on success. Properties the text leaves
// out keep what Material::Create gave them, such as a white _Color.
std::shared_ptr<Material> Parse(const std::string& text, const std::string& name, std::string* error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return Fail(std::string("not valid JSON: ") + e.what(), error);
    }
    if (!root.is_object()) return Fail("the top level must be an object", error);
    auto material = Material::Create();
    material->SetName(name);
    if (auto it = root.find("shader"); it != root.end()) {
        if (!it->is_string()) return Fail("\"shader\" must be a name", error);
        // Checked here because SetShader accepts an unknown name and falls back to Standard, while
        // in a file it has to be an error.
        if (!Shader::Find(it->get<std::string>())) return Fail("unknown shader \"" + it->get<std::string>() + "\"", error);
        material->SetShader(it->get<std::string>());
    }
    if (auto it = root.find("renderQueue"); it != root.end()) {
        // A number written with a fraction, even 2000.0, is rejected. A negative value is accepted
        // and means the shader's default queue, as Material::renderQueue reads it.
        if (!it->is_number_integer()) return Fail("\"renderQueue\" must be a whole number", error);
        material->SetRenderQueue(it->get<int>());
    }
    struct Section {
        const char* key;
        std::string (*read)(const json&, Material&);
    };
    // The sections are read in this order whatever their order in the text, so with several
    // mistakes the colours are reported first. Textures come last, so no picture is loaded for a
    // material whose colours or floats are bad.
    for (Section s : {Section{"colors", ReadColors}, Section{"floats", ReadFloats}, Section{"textures", ReadTextures}}) {
        auto it = root.find(s.key);
        if (it == root.end()) continue;
        if (!it->is_object()) return Fail(std::string("\"") + s.key + "\" must be an object", error);
        if (std::string why = s.read(*it, *material); !why.empty()) return Fail(why, error);
    }
    if (error) error->clear();
    return material;
}

// Only successes are cached. A failed name is tried again, and logged again, at every call, so a
// file that has since been put right loads without clearing the cache.
std::shared_ptr<Material> Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = Paths::Asset("materials/" + name + ".json");
    if (path.empty()) {
        Log::Error("material \"" + name + "\": not a usable name");
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("material \"" + name + "\": cannot open " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    auto material = Parse(text.str(), name, &error);
    if (!material) {
        Log::Error("material \"" + name + "\": " + path + ": " + error);
        return nullptr;
    }
    cache.emplace(name, material);
    return material;
}

bool IsLoaded(const Material* m) {
    if (!m) return false;
    // Looks up the material's present name, so a cached material that is renamed no longer counts
    // as loaded.
    auto it = Cache().find(m->name());
    return it != Cache().end() && it->second.get() == m;
}

// Materials still held elsewhere live on but no longer count as loaded. The next Load of the same
// name reads the file again and gives a different object.
void ClearCache() { Cache().clear(); }

}  // namespace engine::Materials
