/*
 * Loads JSON from disk and turns failures into an empty result. ReadJsonFile leaves the reporting
 * to its caller through 'error', while ReadResourceJson builds the path from a resource name and
 * logs what ReadJsonFile reports.
 */
#include "engine/scene/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::exception& e) {
        *error = path + ": damaged JSON (" + e.what() + ")";
        return std::nullopt;
    }
}

// '*path' is set before the checks, so the caller has it even when the result is empty.
std::optional<nlohmann::json> ReadResourceJson(const std::string& name, const char* what, std::string* path) {
    *path = Paths::Asset("resources/" + name + ".json");
    if (path->empty()) return std::nullopt;
    if (!std::filesystem::is_regular_file(*path)) {
        Log::Error("Resources.Load: no " + std::string(what) + " named '" + name + "' (" + *path + ")");
        return std::nullopt;
    }
    std::string error;
    auto j = ReadJsonFile(*path, &error);
    if (!j) Log::Error("Resources.Load: " + error);
    return j;
}

// On failure 'out' keeps the entries read before the bad one: with [1, 2, "x"] and a count of 3,
// out[0] and out[1] are already written.
bool ReadJsonNumbers(const nlohmann::json& array, float* out, std::size_t count) {
    if (!array.is_array() || array.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!array[i].is_number()) return false;
        out[i] = array[i].get<float>();
    }
    return true;
}

}  // namespace engine
