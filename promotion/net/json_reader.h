#pragma once
// A fast reader for the server's replies: one pass over the text into a flat tree whose texts
// point into the reply (escaped texts are decoded once). Strict JSON; nesting deeper than 64 and
// anything after the value are errors. A failure throws std::runtime_error with the offset.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PromotSystem {

class JsonDocument;

class JsonValue {
public:
    enum class Type : std::uint8_t { Missing, Null, Boolean, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(const JsonDocument* doc, std::uint32_t index) : doc_(doc), index_(index) {}

    Type type() const;
    bool exists() const { return type() != Type::Missing; }
    bool is_null() const { return type() == Type::Null; }
    bool is_boolean() const { return type() == Type::Boolean; }
    bool is_number() const { return type() == Type::Number; }
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_object() const { return type() == Type::Object; }
    bool is_primitive() const { return is_null() || is_boolean() || is_number() || is_string(); }
    const char* type_name() const;

    // A string's decoded text; a number's or a boolean's text as written.
    std::string_view text() const;
    bool boolean() const { return text() == "true"; }
    std::string_view key() const;
    // The member of that name (the first one), or a missing value.
    JsonValue find(std::string_view name) const;
    std::size_t size() const;

    class Iterator {
    public:
        Iterator(const JsonDocument* doc, std::uint32_t index) : doc_(doc), index_(index) {}
        JsonValue operator*() const { return {doc_, index_}; }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const JsonDocument* doc_;
        std::uint32_t index_;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    const JsonDocument* doc_ = nullptr;
    std::uint32_t index_ = 0;
};

class JsonDocument {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr int kMaxDepth = 64;

    // Parses 'text', which must outlive the document.
    explicit JsonDocument(std::string_view text);
    JsonValue root() const { return {this, 0}; }

private:
    friend class JsonValue;
    struct Node {
        JsonValue::Type type;
        std::string_view key;
        std::string_view text;
        std::uint32_t firstChild = kNone;
        std::uint32_t next = kNone;
        std::uint32_t count = 0;
        // Where the next look-up of a member starts: members are mostly asked for in the order
        // they were sent, so each look-up is then one comparison.
        mutable std::uint32_t cursor = kNone;
    };
    std::uint32_t ParseValue(int depth);
    std::string_view ParseString();
    void SkipSpace();
    [[noreturn]] void Fail(const char* what) const;

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<Node> nodes_;
    std::deque<std::string> decoded_;
};

inline JsonValue::Type JsonValue::type() const {
    return doc_ && index_ != JsonDocument::kNone ? doc_->nodes_[index_].type : Type::Missing;
}
inline std::string_view JsonValue::text() const { return exists() ? doc_->nodes_[index_].text : std::string_view(); }

}  // namespace PromotSystem
