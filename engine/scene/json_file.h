#pragma once
// Reads a JSON file of the assets; a missing or damaged file gives nothing and an error text that
// names the file and, for bad JSON, the place.

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* error);

// assets/resources/NAME.json, read for Resources.Load, with its path; a missing or damaged file is
// logged as a missing 'what' (template, asset) or with the reader's error.
std::optional<nlohmann::json> ReadResourceJson(const std::string& name, const char* what, std::string* path);

// 'count' numbers from a JSON array of exactly that many numbers; false (and 'out' untouched
// before the first bad entry) otherwise.
bool ReadJsonNumbers(const nlohmann::json& array, float* out, std::size_t count);

}  // namespace engine
