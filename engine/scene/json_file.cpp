#include "engine/scene/json_file.h"

#include <fstream>
#include <sstream>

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

bool ReadJsonNumbers(const nlohmann::json& array, float* out, std::size_t count) {
    if (!array.is_array() || array.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!array[i].is_number()) return false;
        out[i] = array[i].get<float>();
    }
    return true;
}

}  // namespace engine
