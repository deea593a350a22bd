/*
 * Loads a data asset by name, from the cache or from a JSON file whose fields fill the blank
 * object handed in. Those who load one name share one instance, and clearing the cache leaves
 * assets still held elsewhere alive. Failures are not cached, so the next Load reads the file
 * again.
 */
#include "engine/scene/data_asset.h"

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/json_file.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<DataAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<DataAsset>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<DataAsset> DataAssetLoader::Load(const std::string& name, std::unique_ptr<DataAsset> fresh) {
    if (auto it = Cache().find(name); it != Cache().end()) {
        // The cache is keyed by name alone, so 'fresh' also tells which type is wanted; after a
        // match it is discarded.
        if (it->second->TypeName() != fresh->TypeName()) {
            Log::Error("Resources.Load: '" + name + "' is of type " + std::string(it->second->TypeName()) + ", not " +
                       std::string(fresh->TypeName()));
            return nullptr;
        }
        return it->second;
    }
    std::string path;
    auto j = ReadResourceJson(name, "asset", &path);
    if (!j) return nullptr;
    const std::string wanted(fresh->TypeName());
    // On JSON that is no object, find gives end(). The tests below go from left to right and read
    // the value only once it is known to be a string.
    auto type = j->find("type");
    if (!j->is_object() || type == j->end() || !type->is_string() || type->get<std::string>() != wanted) {
        Log::Error("Resources.Load: " + path + " is not a " + wanted + " asset (its \"type\" must be \"" + wanted + "\")");
        return nullptr;
    }
    // Used when the file has no "fields", so such an asset still loads.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = j->find("fields");
    if (fields != j->end() && !fields->is_object()) {
        Log::Error("Resources.Load: " + path + ": \"fields\" must be an object");
        return nullptr;
    }
    JsonFieldReader reader(fields != j->end() ? *fields : kNoFields, path,
                           [](const nlohmann::json&, const ComponentType*, std::string* why) -> Object* {
                               *why = "is a reference, and a data asset refers to no scene object";
                               return nullptr;
                           });
    fresh->name_ = name;
    fresh->VisitFields(reader);
    std::shared_ptr<DataAsset> asset(std::move(fresh));
    // Cached before OnEnable, so an OnEnable that loads this same name gets this instance instead
    // of recursing.
    Cache()[name] = asset;
    asset->OnEnable();
    return asset;
}

void DataAssets::ClearCache() { Cache().clear(); }

}  // namespace engine
