#pragma once
// The library's JSON reading and writing. Replies are read leniently: the server may send numbers
// and switches as texts, and a scalar where a text is expected reads as its JSON text. Numbers are
// read and written in the invariant form. Bodies are written compact and plain ASCII: characters
// outside space to tilde become \u escapes with upper-case digits.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "promotion/net/json_reader.h"
#include "promotion/net/promot_debug.h"
#include "promotion/net/promot_enums.h"

namespace PromotSystem {

namespace JsonCustom {

using Json = JsonValue;  // replies are read with the fast reader
using OrderedJson = nlohmann::ordered_json;

// The body text of a value, as it is signed and sent.
std::string WriteBody(const OrderedJson& value);
// The compact ASCII form of one text, with its quotation marks.
std::string QuoteText(std::string_view text);

bool StringForceToBool(std::string_view input, bool emptyStrValue = false);
int StringForceToInt(std::string_view input);
float StringForceToFloat(std::string_view input);
double StringForceToDouble(std::string_view input);
std::vector<int> StringForceToListInt(std::string_view input, std::string_view seperator = ",");
// A member by exact name, else by number; anything else is the member of value 0 (logged).
template <typename T>
T StringForceToEnum(std::string_view input);
// The decimal text of each value's number.
template <typename T>
std::vector<std::string> EnumIntToString(const std::vector<T>& values);

// Member readers: an absent or null member keeps 'out'; a value of the wrong structure (an object
// or a list where a scalar belongs, and the like) throws, which fails the parse.
void Read(const Json& object, const char* key, std::string& out);
void Read(const Json& object, const char* key, bool& out);
void Read(const Json& object, const char* key, int& out);
void Read(const Json& object, const char* key, float& out);
void Read(const Json& object, const char* key, std::vector<std::string>& out);
void Read(const Json& object, const char* key, std::vector<int>& out);
void ReadEnumValue(const Json& value, std::string_view typeName, int& out, bool (*isMember)(int),
                   int (*fromText)(std::string_view));
template <typename T>
void ReadEnum(const Json& object, const char* key, T& out);
// A list of records, each read by its own FromJson.
template <typename T>
void ReadRecords(const Json& object, const char* key, std::vector<T>& out);

// Parses 'json' into a T (through FromJson(const Json&, T&)); on any failure logs
// "Json To <type> Error. json: ... -> Exception:..." and gives false.
template <typename T>
bool ToObject(const std::string& json, T& out, const char* typeName);

[[noreturn]] void WrongStructure(const char* key, const Json& value);

}  // namespace JsonCustom

// ---- templates ----

template <typename T>
T JsonCustom::StringForceToEnum(std::string_view input) {
    for (const auto& [name, number] : EnumMembers<T>::list)
        if (name == input) return static_cast<T>(number);
    int number = StringForceToInt(input);
    if (IsEnumMember<T>(number)) return static_cast<T>(number);
    PromotDebug::LogError("StringForceToEnum " + std::string(EnumMembers<T>::name) + ". error. input:(" + std::string(input) +
                          "). return default value:(" + std::string(EnumName(static_cast<T>(0))) + ")");
    return static_cast<T>(0);
}

template <typename T>
std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<T>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (T value : values) texts.push_back(std::to_string(static_cast<int>(value)));
    return texts;
}

template <typename T>
void JsonCustom::ReadEnum(const Json& object, const char* key, T& out) {
    JsonValue found = object.find(key);
    if (!found.exists() || found.is_null()) return;
    int number = static_cast<int>(out);
    ReadEnumValue(
        found, EnumMembers<T>::name, number, [](int n) { return IsEnumMember<T>(n); },
        [](std::string_view text) { return static_cast<int>(StringForceToEnum<T>(text)); });
    out = static_cast<T>(number);
}

template <typename T>
void JsonCustom::ReadRecords(const Json& object, const char* key, std::vector<T>& out) {
    JsonValue found = object.find(key);
    if (!found.exists() || found.is_null()) return;
    if (!found.is_array()) WrongStructure(key, found);
    out.clear();
    out.reserve(found.size());
    for (JsonValue item : found) {
        if (!item.is_object()) WrongStructure(key, item);
        T record;
        FromJson(item, record);
        out.push_back(std::move(record));
    }
}

template <typename T>
bool JsonCustom::ToObject(const std::string& json, T& out, const char* typeName) {
    try {
        JsonDocument document(json);
        T value;
        FromJson(document.root(), value);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        PromotDebug::LogError("Json To " + std::string(typeName) + " Error. json: " + json + " -> Exception:" + e.what());
        return false;
    }
}

}  // namespace PromotSystem
