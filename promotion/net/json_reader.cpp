/*
 * Turns JSON text into a flat vector of nodes that JsonValue handles walk. The constructor runs
 * the recursive ParseValue, which appends a node per value and links a container to its first
 * child and siblings to each other by index. A JsonValue is a document pointer and an index, so it
 * and the views it returns are usable only while the document and the source text live. find moves
 * a cursor stored in the object's node, so even const look-ups write to the document and must not
 * run on it from several threads at once.
 */
#include "promotion/net/json_reader.h"

#include <stdexcept>

#include "engine/core/utf8.h"

namespace PromotSystem {

using Type = JsonValue::Type;


const char* JsonValue::type_name() const {
    switch (type()) {
        case Type::Null: return "null";
        case Type::Boolean: return "boolean";
        case Type::Number: return "number";
        case Type::String: return "string";
        case Type::Array: return "array";
        case Type::Object: return "object";
        default: return "missing value";
    }
}

std::string_view JsonValue::key() const { return exists() ? doc_->nodes_[index_].key : std::string_view(); }
std::size_t JsonValue::size() const { return exists() ? doc_->nodes_[index_].count : 0; }

JsonValue JsonValue::find(std::string_view name) const {
    if (!is_object()) return {};
    const auto& nodes = doc_->nodes_;
    const auto& object = nodes[index_];
    // Starts after the member found last. With members a, b, c and b found last, c is compared
    // first; asking for a runs to the end here and succeeds in the second loop.
    std::uint32_t start = object.cursor == JsonDocument::kNone ? object.firstChild : object.cursor;
    for (std::uint32_t child = start; child != JsonDocument::kNone; child = nodes[child].next)
        if (nodes[child].key == name) {
            object.cursor = nodes[child].next;
            return {doc_, child};
        }
    // Covers the members before start. If the search began at firstChild this ends at once, so a
    // failed look-up compares each member once and leaves the cursor as it was.
    for (std::uint32_t child = object.firstChild; child != start; child = nodes[child].next)
        if (nodes[child].key == name) {
            object.cursor = nodes[child].next;
            return {doc_, child};
        }
    return {};
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
    index_ = doc_->nodes_[index_].next;
    return *this;
}

JsonValue::Iterator JsonValue::begin() const {
    // For a scalar, begin equals end, so a loop over it runs zero times.
    bool container = is_array() || is_object();
    return {doc_, container ? doc_->nodes_[index_].firstChild : JsonDocument::kNone};
}

JsonValue::Iterator JsonValue::end() const { return {doc_, JsonDocument::kNone}; }

JsonDocument::JsonDocument(std::string_view text) : text_(text) {
    nodes_.reserve(text.size() / 16 + 4);
    SkipSpace();
    // The outermost value lands at index 0, which root() relies on.
    ParseValue(0);
    SkipSpace();
    if (at_ != text_.size()) Fail("text after the value");
}

void JsonDocument::Fail(const char* what) const {
    throw std::runtime_error(std::string("JSON ") + what + " at offset " + std::to_string(at_));
}

void JsonDocument::SkipSpace() {
    while (at_ < text_.size()) {
        char c = text_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
        ++at_;
    }
}

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view JsonDocument::ParseString() {
    ++at_;  // the opening quotation mark
    std::size_t start = at_;
    while (at_ < text_.size()) {
        char c = text_[at_];
        // Without escapes the result is a slice of text_ and nothing is copied; at_++ yields the
        // closing mark's position and then steps past it.
        if (c == '"') return text_.substr(start, at_++ - start);
        if (c == '\\') break;
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a text");
        ++at_;
    }
    if (at_ >= text_.size()) Fail("unterminated text");
    // The plain part read so far starts the decoded copy. Adding to the end of a deque leaves its
    // earlier strings in place, which matters because nodes hold views into them.
    std::string& out = decoded_.emplace_back(text_.substr(start, at_ - start));
    auto unit = [&]() -> unsigned {
        if (at_ + 4 > text_.size()) Fail("short \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = Hex(text_[at_++]);
            if (digit < 0) Fail("bad \\u escape");
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    };
    while (at_ < text_.size()) {
        char c = text_[at_++];
        if (c == '"') return out;
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a text");
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at_ >= text_.size()) break;
        switch (text_[at_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t code = unit();
                if (code >= 0xD800 && code <= 0xDBFF && at_ + 6 <= text_.size() && text_[at_] == '\\' && text_[at_ + 1] == 'u') {
                    // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. If the
                    // second escape is no low surrogate, at_ returns here so that it is read again
                    // on its own, and the lone first half becomes U+FFFD.
                    std::size_t back = at_;
                    at_ += 2;
                    char32_t low = unit();
                    if (low >= 0xDC00 && low <= 0xDFFF) code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    else at_ = back;
                }
                engine::Utf8::Append(out, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
                break;
            }
            default: Fail("bad escape");
        }
    }
    Fail("unterminated text");
}

std::uint32_t JsonDocument::ParseValue(int depth) {
    // The root has depth 0, so a value inside 64 containers is accepted and one level more fails.
    // This also bounds the recursion.
    if (depth > kMaxDepth) Fail("nested too deeply");
    if (at_ >= text_.size()) Fail("value missing");
    // Kept as an index, not a reference, because parsing children appends to nodes_ and may move
    // its storage.
    auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({Type::Null, {}, {}});
    char c = text_[at_];
    if (c == '{' || c == '[') {
        bool object = c == '{';
        nodes_[index].type = object ? Type::Object : Type::Array;
        ++at_;
        SkipSpace();
        char close = object ? '}' : ']';
        if (at_ < text_.size() && text_[at_] == close) {
            ++at_;
            return index;
        }
        std::uint32_t last = kNone;
        for (;;) {
            std::string_view key;
            if (object) {
                if (at_ >= text_.size() || text_[at_] != '"') Fail("member name missing");
                key = ParseString();
                SkipSpace();
                if (at_ >= text_.size() || text_[at_] != ':') Fail("':' missing");
                ++at_;
                SkipSpace();
            }
            std::uint32_t child = ParseValue(depth + 1);
            // Set after the call because ParseValue creates the child's node; list items keep an
            // empty key.
            nodes_[child].key = key;
            if (last == kNone) nodes_[index].firstChild = child;
            else nodes_[last].next = child;
            last = child;
            ++nodes_[index].count;
            SkipSpace();
            if (at_ >= text_.size()) Fail("unterminated list or object");
            if (text_[at_] == ',') {
                // Another entry must follow a comma: a trailing one fails as a bad value in a list
                // and as a missing name in an object.
                ++at_;
                SkipSpace();
                continue;
            }
            if (text_[at_] != close) Fail("',' missing");
            ++at_;
            return index;
        }
    }
    if (c == '"') {
        nodes_[index].type = Type::String;
        std::string_view text = ParseString();
        nodes_[index].text = text;
        return index;
    }
    auto word = [&](std::string_view w, Type type) {
        if (text_.substr(at_, w.size()) != w) Fail("unknown word");
        nodes_[index].type = type;
        nodes_[index].text = text_.substr(at_, w.size());
        at_ += w.size();
        return index;
    };
    if (c == 't') return word("true", Type::Boolean);
    if (c == 'f') return word("false", Type::Boolean);
    if (c == 'n') return word("null", Type::Null);
    std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    if (at_ >= text_.size() || !IsDigit(text_[at_])) Fail("bad value");
    // A leading zero ends the integer part, so 012 is read as 0 and the digits left over make the
    // caller fail.
    if (text_[at_] == '0') ++at_;
    else while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (at_ >= text_.size() || !IsDigit(text_[at_])) Fail("bad number");
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        if (at_ >= text_.size() || !IsDigit(text_[at_])) Fail("bad number");
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    }
    nodes_[index].type = Type::Number;
    // The number stays as text, so whoever reads it chooses the target type and no precision is
    // lost here.
    nodes_[index].text = text_.substr(start, at_ - start);
    return index;
}

}  // namespace PromotSystem
