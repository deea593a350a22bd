/*
 * Turns sprite names into shared Sprite objects and back. A name without a slash loads a whole
 * texture; "sheet/frame" goes through LoadFrame, which checks the frame's entry in the sheet's
 * JSON against the texture's size. Load keeps each success in one name-keyed map, and Reference
 * compares against that map to decide whether a sprite can be stored by name or needs a live
 * reference, which Resolve later turns back into a sprite. A shutdown hook empties both stores.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/asset_reference.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/json_file.h"

namespace engine {

// Divides the pixel region by the texture's size: a 64x32 region at (64, 0) of a 256x128 texture
// gives {0.25, 0, 0.25, 0.25}.
UIRect Sprite::uvRect() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, UIRect region, Vector2 pivot,
                                       SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->name = texture->name;
        // One side of 0 or less is enough to replace the whole region, its x and y included.
        if (region.width <= 0 || region.height <= 0)
            region = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    }
    // The move empties the parameter, so the name and size have to be read from it before this
    // line.
    sprite->texture = std::move(texture);
    sprite->rect = region;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

namespace Sprites {
namespace {
// The function-local static is built on first use, so it is ready even for a call made during
// static initialisation.
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

[[maybe_unused]] const int kShutdownHook =
    EngineLoop::AddHook(EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { ClearCache(); });

std::shared_ptr<Sprite> LoadFrame(const std::string& sheet, const std::string& frame, const std::string& name) {
    auto texture = Textures::Load(sheet);
    if (!texture) return nullptr;
    std::string where = "textures/" + sheet + ".sprites.json";
    std::string error;
    std::optional<nlohmann::json> read = ReadJsonFile(Paths::Asset(where), &error);
    if (!read) {
        Log::Error("sprite \"" + name + "\": " + error);
        return nullptr;
    }
    const nlohmann::json& doc = *read;
    if (!doc.is_object()) {
        Log::Error("sprite \"" + name + "\": " + where + " must hold an object");
        return nullptr;
    }
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) {
        Log::Error("sprite \"" + name + "\": " + where + " needs a \"sprites\" list");
        return nullptr;
    }
    for (const auto& entry : *sprites) {
        if (!entry.is_object() || entry.value("name", std::string()) != frame) continue;
        float r[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0}, p[2] = {0.5f, 0.5f};
        if (!entry.contains("rect") || !ReadJsonNumbers(entry["rect"], r, 4)) {
            Log::Error("sprite \"" + name + "\": its \"rect\" in " + where + " must be [x, y, w, h]");
            return nullptr;
        }
        if (entry.contains("border") && !ReadJsonNumbers(entry["border"], b, 4))
            Log::Error("sprite \"" + name + "\": its \"border\" in " + where + " must be [l, b, r, t]; none used");
        if (entry.contains("pivot") && !ReadJsonNumbers(entry["pivot"], p, 2))
            Log::Error("sprite \"" + name + "\": its \"pivot\" in " + where + " must be [x, y]; centre used");
        // The rect may touch the edges: in a picture 128 wide, x 64 with width 64 passes and x 65
        // does not.
        if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > static_cast<float>(texture->width) ||
            r[1] + r[3] > static_cast<float>(texture->height)) {
            Log::Error("sprite \"" + name + "\": its rect lies outside the " + std::to_string(texture->width) + "x" +
                       std::to_string(texture->height) + " picture");
            return nullptr;
        }
        auto sprite = Sprite::Create(texture, {r[0], r[1], r[2], r[3]}, {p[0], p[1]}, {b[0], b[1], b[2], b[3]});
        // Create named the sprite after its texture. Reference looks the cache up by this field,
        // so it must hold the full "sheet/frame" key.
        sprite->name = name;
        return sprite;
    }
    Log::Error("sprite \"" + name + "\": no frame \"" + frame + "\" in " + where);
    return nullptr;
}
}  // namespace

std::shared_ptr<Sprite> Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    // Only the first slash splits, so "ui/icons/a" means frame "icons/a" of sheet "ui".
    if (auto slash = name.find('/'); slash != std::string::npos) {
        sprite = LoadFrame(name.substr(0, slash), name.substr(slash + 1), name);
    } else if (auto texture = Textures::Load(name)) {
        sprite = Sprite::Create(texture);
    }
    // Failures are not cached, so a later call tries again once the asset exists.
    if (sprite) cache.emplace(name, sprite);
    return sprite;
}

std::string Reference(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return {};
    auto& cache = Cache();
    // The name alone proves nothing, as a sprite made in code carries its texture's name too; the
    // cached object must be this very one.
    if (auto it = cache.find(sprite->name); it != cache.end() && it->second == sprite) return sprite->name;
    return LiveAssets<Sprite>::Keep(sprite);
}

std::shared_ptr<Sprite> Resolve(const std::string& reference) {
    if (reference.empty()) return nullptr;
    if (LiveAssets<Sprite>::IsLiveReference(reference)) {
        auto sprite = LiveAssets<Sprite>::Find(reference);
        if (!sprite) Log::Error("sprite " + reference + " no longer exists");
        return sprite;
    }
    return Load(reference);
}

void ClearCache() {
    // Sprites still held elsewhere survive this, but Reference no longer finds them here and gives
    // them live references.
    Cache().clear();
    LiveAssets<Sprite>::Clear();
}

}  // namespace Sprites
}  // namespace engine
