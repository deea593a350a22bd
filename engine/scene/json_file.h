#pragma once
// Reads a JSON file of the assets; a missing or damaged file gives nothing and an error text that
// names the file and, for bad JSON, the place.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* error);

}  // namespace engine
