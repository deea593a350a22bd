/*
 * Converts between JSON and the library's plain C++ values. For writing, WriteBody walks an
 * ordered tree recursively and sends each key and string through QuoteText. For reading, the Read
 * overloads fetch a member through Member, leave the target alone if nothing is there, and
 * otherwise convert by the JSON type they find. Number text that cannot be converted is logged and
 * becomes 0, while a wrong structure throws through WrongStructure and ends the whole parse in
 * ToObject.
 */
#include "promotion/net/json_custom.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace PromotSystem::JsonCustom {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Whole-text parse in the invariant form; a leading '+' is allowed, as the server may send one.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    // Both tests matter: from_chars accepts a leading part, so 7x gives 7 without an error but
    // stops before the end. On such a failure value has already been changed.
    return code == std::errc() && stop == end;
}

template <typename T>
T StringForceToNumber(std::string_view input, const char* typeName) {
    // Empty text is a silent 0, while blanks alone are trimmed to nothing, fail in ParseWhole and
    // are logged. " +7 " gives 7; 7.5 read as an int stops at the point and gives 0.
    if (input.empty()) return T{};
    T value{};
    std::string_view trimmed = Trim(input);
    if (ParseWhole(trimmed, value)) return value;
    PromotDebug::LogError("StringTryToParse " + std::string(typeName) + " error. input:(" + std::string(input) +
                          "). exception:(not a number in the invariant form)");
    return T{};
}

void AppendEscape(std::string& out, unsigned unit) {
    static const char kDigits[] = "0123456789ABCDEF";
    out += "\\u";
    // Takes four bits at a time from the top: 0xE9 gives the digits 0, 0, E, 9. Bits above the
    // lowest 16 would be dropped.
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 15];
}

void WriteValue(std::string& out, const OrderedJson& value) {
    switch (value.type()) {
        case OrderedJson::value_t::object: {
            out += '{';
            bool first = true;
            // An ordered_json iterates in insertion order, so the body lists members in the order
            // the caller added them.
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                out += QuoteText(key);
                out += ':';
                WriteValue(out, member);
            }
            out += '}';
            break;
        }
        case OrderedJson::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                WriteValue(out, value[i]);
            }
            out += ']';
            break;
        }
        case OrderedJson::value_t::string: out += QuoteText(value.get_ref<const std::string&>()); break;
        case OrderedJson::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case OrderedJson::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
        case OrderedJson::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
        case OrderedJson::value_t::number_float: out += engine::ToText(value.get<double>()); break;
        default: out += "null"; break;
    }
}

}  // namespace

std::string QuoteText(std::string_view text) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            default: break;
        }
        if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Decode has to move i past the whole sequence, as nothing else advances it on this path.
        // Non-ASCII text, 0x7F and control characters without a short escape arrive here.
        char32_t code = engine::Utf8::Decode(text, i);
        if (code >= 0x10000) {
            // One escape holds 16 bits, so a higher code point becomes a surrogate pair: U+1F600
            // less 0x10000 is 0xF600, whose upper part 0x3D gives D83D and whose lower ten bits
            // 0x200 give DE00.
            code -= 0x10000;
            AppendEscape(out, 0xD800 + static_cast<unsigned>(code >> 10));
            AppendEscape(out, 0xDC00 + static_cast<unsigned>(code & 0x3FF));
        } else {
            AppendEscape(out, static_cast<unsigned>(code));
        }
    }
    out += '"';
    return out;
}

std::string WriteBody(const OrderedJson& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

bool StringForceToBool(std::string_view input, bool emptyStrValue) {
    // emptyStrValue applies to zero-length input alone; blanks trim to an empty word and give
    // false, as does an unlisted word such as yes. " ON " gives true.
    if (input.empty()) return emptyStrValue;
    std::string word(Trim(input));
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "on" || word == "1" || word == "true";
}

int StringForceToInt(std::string_view input) { return StringForceToNumber<int>(input, "Int32"); }
float StringForceToFloat(std::string_view input) { return StringForceToNumber<float>(input, "Single"); }
double StringForceToDouble(std::string_view input) { return StringForceToNumber<double>(input, "Double"); }

std::vector<int> StringForceToListInt(std::string_view input, std::string_view seperator) {
    std::vector<int> values;
    if (input.empty()) return values;
    // Strips one layer of quotes or brackets, so [4, 5] reads like 4, 5. The length test keeps a
    // single quotation mark from counting as both ends.
    if (input.size() >= 2 && ((input.front() == '"' && input.back() == '"') || (input.front() == '[' && input.back() == ']')))
        input = input.substr(1, input.size() - 2);
    std::size_t start = 0;
    for (;;) {
        // Each character of seperator splits on its own, and an empty seperator makes the input
        // one piece. An empty piece keeps its place: 1,,3 gives 1, 0, 3.
        std::size_t stop = seperator.empty() ? std::string_view::npos : input.find_first_of(seperator, start);
        std::string_view piece = Trim(input.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        values.push_back(StringForceToInt(piece));
        if (stop == std::string_view::npos) break;
        start = stop + 1;
    }
    return values;
}

[[noreturn]] void WrongStructure(const char* key, const Json& value) {
    throw std::runtime_error(std::string("member \"") + key + "\" holds a " + value.type_name() + " where it should not");
}

namespace {
JsonValue Member(const Json& object, const char* key) {
    if (!object.is_object()) WrongStructure(key, object);
    JsonValue found = object.find(key);
    // Null is turned into a missing value, so the exists() test in each reader covers absent and
    // null together.
    return found.is_null() ? JsonValue() : found;
}

bool IsInteger(std::string_view number) { return number.find_first_of(".eE") == std::string_view::npos; }

int NumberToInt(std::string_view number) {
    int value = 0;
    // Forms with a point or an exponent go through double and are cut toward zero: 7.9 gives 7 and
    // 2e3 gives 2000.
    if (IsInteger(number) && ParseWhole(number, value)) return value;
    double real = 0;
    ParseWhole(number, real);
    return static_cast<int>(real);
}
}  // namespace

void Read(const Json& object, const char* key, std::string& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    if (value.is_primitive()) out = std::string(value.text());
    else WrongStructure(key, value);
}

void Read(const Json& object, const char* key, bool& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    // Numbers take the same word test as strings, so 1 is true but 2 and 1.0 are false.
    if (value.is_boolean()) out = value.boolean();
    else if (value.is_number() || value.is_string()) out = StringForceToBool(value.text());
    else WrongStructure(key, value);
}

void Read(const Json& object, const char* key, int& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    if (value.is_number()) out = NumberToInt(value.text());
    else if (value.is_string()) out = StringForceToInt(value.text());
    else WrongStructure(key, value);
}

void Read(const Json& object, const char* key, float& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    if (value.is_number()) ParseWhole(value.text(), out);
    else if (value.is_string()) out = StringForceToFloat(value.text());
    else WrongStructure(key, value);
}

void Read(const Json& object, const char* key, std::vector<std::string>& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    if (!value.is_array()) WrongStructure(key, value);
    // A received list replaces the earlier content instead of adding to it. A bad item throws with
    // out partly filled; ToObject shields its caller by reading into a local T first.
    out.clear();
    for (JsonValue item : value) {
        if (item.is_primitive() && !item.is_null()) out.emplace_back(item.text());
        else WrongStructure(key, item);
    }
}

void Read(const Json& object, const char* key, std::vector<int>& out) {
    JsonValue value = Member(object, key);
    if (!value.exists()) return;
    if (value.is_string()) {
        // One string may carry the entire list, such as "3,5,8"; an empty string empties out.
        out = StringForceToListInt(value.text());
        return;
    }
    if (!value.is_array()) WrongStructure(key, value);
    out.clear();
    for (JsonValue item : value) {
        if (item.is_number()) out.push_back(NumberToInt(item.text()));
        else if (item.is_string()) out.push_back(StringForceToInt(item.text()));
        else WrongStructure(key, item);
    }
}

// The shared body behind the ReadEnum template; the two function pointers supply what depends on
// the enum type. A string is left to fromText, which takes names and numbers. A number must be
// written as an integer and belong to the enum: 2.0 or an unknown number is logged and gives 0.
// Other JSON types throw.
void ReadEnumValue(const Json& value, std::string_view typeName, int& out, bool (*isMember)(int),
                   int (*fromText)(std::string_view)) {
    if (value.is_string()) {
        out = fromText(value.text());
    } else if (value.is_number() && IsInteger(value.text()) && isMember(NumberToInt(value.text()))) {
        out = NumberToInt(value.text());
    } else if (value.is_number()) {
        PromotDebug::LogError("StringForceToEnum " + std::string(typeName) + ". error. input:(" + std::string(value.text()) +
                              "). return default value:(0)");
        out = 0;
    } else {
        WrongStructure(std::string(typeName).c_str(), value);
    }
}

}  // namespace PromotSystem::JsonCustom
