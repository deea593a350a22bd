/*
 * Turns JSON documents into immutable sprite collections and keeps the loaded ones by name. Load
 * looks in the cache, then reads the file and hands it to Parse, which checks the shared settings
 * and has ReadSprite fill one definition per entry, with a TextureSet supplying textures and
 * materials. A fault in the shared settings rejects the whole document, while a fault in one entry
 * costs only that entry. A sprite's id is its index in sprites_, so ids follow the order of the
 * entries kept.
 */
#include "engine/sprites/sprite_collection.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/json_file.h"

namespace engine {
namespace {
// The map is created on first use, so it does not depend on the order in which static objects of
// different source files are initialised.
std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>> cache;
    return cache;
}

// The constant exists only for its initialiser, which registers the hook during static
// initialisation; its value is not read.
[[maybe_unused]] const int clearAtShutdown =
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) {
        // Only the cache's references go; a collection that a sprite still holds lives until that
        // sprite lets go of it.
        SpriteCollection::ClearCache();
    });

// Pictures and their materials, shared by the sprites of one collection.
class TextureSet {
public:
    explicit TextureSet(std::string collection) : collection_(std::move(collection)) {}

    const std::pair<std::shared_ptr<Texture>, std::shared_ptr<Material>>* Get(const std::string& name) {
        // A failed load leaves its entry behind with a null texture, so a missing picture is tried
        // once per set and later requests for it return null at once.
        if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.first ? &it->second : nullptr;
        // The pointer handed out stays valid while more names are added, because std::map does not
        // move its elements.
        auto& entry = loaded_[name];
        entry.first = Textures::Load(name);
        if (!entry.first) return nullptr;
        entry.second = Material::Create("Sprites/Default");
        entry.second->SetName(collection_ + "/" + name);
        entry.second->SetMainTexture(entry.first);
        return &entry;
    }

private:
    std::string collection_;
    std::map<std::string, std::pair<std::shared_ptr<Texture>, std::shared_ptr<Material>>> loaded_;
};

// Fills 'out' from one entry; false with 'error' set when the entry cannot make a sprite.
bool ReadSprite(const nlohmann::json& entry, const std::string& defaultTexture, float pixelsPerUnit,
                TextureSet& textures, SpriteDefinition& out, std::string* error) {
    // The comma operator stores the message and then yields false as the result, so 'error' must
    // not be null. A failure may leave 'out' half filled; the caller has to discard it.
    if (!entry.is_object()) return *error = "is not an object", false;
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
        return *error = "has no name", false;
    out.name = entry["name"].get<std::string>();
    std::string textureName = defaultTexture;
    if (entry.contains("texture")) {
        if (!entry["texture"].is_string()) return *error = "has a texture that is not a name", false;
        textureName = entry["texture"].get<std::string>();
    }
    if (textureName.empty()) return *error = "names no texture and the collection has none", false;
    const auto* picture = textures.Get(textureName);
    if (!picture) return *error = "has no texture \"" + textureName + "\"", false;
    out.texture = picture->first;
    out.material = picture->second;
    const float w = static_cast<float>(out.texture->width), h = static_cast<float>(out.texture->height);

    out.pixelRect = {0, 0, w, h};
    if (entry.contains("rect")) {
        float r[4];
        if (!ReadJsonNumbers(entry["rect"], r, 4)) return *error = "has a rect that is not [x, y, width, height]", false;
        // A rect must have an area and lie wholly inside the texture. unitsPerPixel and the
        // slicing code divide by its width and height.
        if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > w || r[1] + r[3] > h)
            return *error = "has a rect outside its " + std::to_string(out.texture->width) + "x" +
                            std::to_string(out.texture->height) + " texture",
                   false;
        out.pixelRect = {r[0], r[1], r[2], r[3]};
    }
    // Rects count down from the top while v counts up from the bottom, so the lower edge of the
    // rect gives the smaller v. For rect [64, 0, 32, 8] in a 256x128 texture, u runs from 0.25 to
    // 0.375 and v from 1 - 8/128 = 0.9375 to 1.
    out.uvMin = {out.pixelRect.x / w, 1 - (out.pixelRect.y + out.pixelRect.height) / h};
    out.uvMax = {(out.pixelRect.x + out.pixelRect.width) / w, 1 - out.pixelRect.y / h};

    // The default size comes from the pixels: a 64 pixel wide region at 100 pixels per unit is
    // 0.64 units wide. An explicit "size" replaces it and may change the proportions.
    out.size = {out.pixelRect.width / pixelsPerUnit, out.pixelRect.height / pixelsPerUnit};
    if (entry.contains("size")) {
        float s[2];
        if (!ReadJsonNumbers(entry["size"], s, 2) || s[0] <= 0 || s[1] <= 0)
            return *error = "has a size that is not two positive numbers", false;
        out.size = {s[0], s[1]};
    }
    if (entry.contains("anchor")) {
        float a[2];
        if (!ReadJsonNumbers(entry["anchor"], a, 2)) return *error = "has an anchor that is not two numbers", false;
        out.anchor = {a[0], a[1]};
    }
    if (entry.contains("border")) {
        float b[4];
        // The order is left, bottom, right, top, so 0 and 2 share the width and 1 and 3 the
        // height. Borders may meet but not overlap, which keeps the texture cuts of sliced sprites
        // in order.
        if (!ReadJsonNumbers(entry["border"], b, 4) || *std::min_element(b, b + 4) < 0 || b[0] + b[2] > out.pixelRect.width ||
            b[1] + b[3] > out.pixelRect.height)
            return *error = "has a border that is not four pixel widths inside its rect", false;
        out.border = {b[0], b[1], b[2], b[3]};
    }
    return true;
}
}  // namespace

Vector2 SpriteDefinition::unitsPerPixel() const {
    // A definition that was never filled has an empty rect and gives 0 instead of dividing by
    // zero.
    return {pixelRect.width > 0 ? size.x / pixelRect.width : 0, pixelRect.height > 0 ? size.y / pixelRect.height : 0};
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(const std::string& name) {
    auto& cache = Cache();
    // Only successful loads are stored, so a name that failed is read, and its error logged, again
    // on the next call.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = Paths::Asset("sprites/" + name + ".json");
    if (path.empty()) {
        Log::Error("sprite collection \"" + name + "\": not a usable name");
        return nullptr;
    }
    std::string error;
    auto document = ReadJsonFile(path, &error);
    if (!document) {
        Log::Error("sprite collection \"" + name + "\": " + error);
        return nullptr;
    }
    auto collection = Parse(*document, name, &error);
    if (!collection) {
        Log::Error("sprite collection \"" + name + "\": " + path + ": " + error);
        return nullptr;
    }
    cache.emplace(name, collection);
    return collection;
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Parse(const nlohmann::json& document,
                                                               const std::string& name, std::string* error) {
    // As in ReadSprite, the message is written through 'error' without a check, so callers must
    // pass a string.
    if (!document.is_object()) return *error = "is not a JSON object", nullptr;
    if (!document.contains("sprites") || !document["sprites"].is_array())
        return *error = "has no \"sprites\" list", nullptr;
    float pixelsPerUnit = 100;
    if (document.contains("pixelsPerUnit")) {
        if (!document["pixelsPerUnit"].is_number() || document["pixelsPerUnit"].get<float>() <= 0)
            return *error = "has a pixelsPerUnit that is not a positive number", nullptr;
        pixelsPerUnit = document["pixelsPerUnit"].get<float>();
    }
    std::string defaultTexture;
    if (document.contains("texture")) {
        if (!document["texture"].is_string()) return *error = "has a texture that is not a name", nullptr;
        defaultTexture = document["texture"].get<std::string>();
    }

    auto collection = std::make_shared<SpriteCollection>();
    collection->name_ = name;
    // The set lives only as long as this call; the definitions share ownership of the textures and
    // materials they use.
    TextureSet textures(name);
    const auto& entries = document["sprites"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SpriteDefinition sprite;
        std::string why;
        if (!ReadSprite(entries[i], defaultTexture, pixelsPerUnit, textures, sprite, &why)) {
            // The number logged is the position in the document, not the id. When entry 1 of three
            // is skipped, entry 2 becomes id 1.
            Log::Error("sprite collection \"" + name + "\": sprite " + std::to_string(i) + " " + why + "; skipped");
            continue;
        }
        // Names have to be unique because lookups by name return the first match.
        if (collection->FindSpriteId(sprite.name) >= 0) {
            Log::Error("sprite collection \"" + name + "\": sprite " + std::to_string(i) + " repeats the name \"" +
                       sprite.name + "\"; the first one is kept");
            continue;
        }
        collection->sprites_.push_back(std::move(sprite));
    }
    // A list without any usable sprite still gives a collection; its Count is 0 and even id 0 is
    // invalid.
    return collection;
}

void SpriteCollection::ClearCache() { Cache().clear(); }

std::vector<std::string> SpriteCollection::spriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& s : sprites_) names.push_back(s.name);
    return names;
}

int SpriteCollection::FindSpriteId(std::string_view spriteName) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        if (sprites_[i].name == spriteName) return static_cast<int>(i);
    return -1;
}

int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    int id = FindSpriteId(spriteName);
    if (id < 0) Log::Error("sprite collection \"" + name_ + "\" has no sprite \"" + std::string(spriteName) + "\"");
    return id;
}

const SpriteDefinition* SpriteCollection::sprite(int id) const {
    // Ids are checked here, so callers may pass the -1 of a failed lookup and get null.
    return IsValidSpriteId(id) ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace engine
