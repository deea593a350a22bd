#pragma once
// What a tween is known by: a text, a number or an object's address. Ids of different kinds never
// match each other (the text "5" is not the number 5).

#include <concepts>
#include <string>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const char* text) : value_(std::string(text ? text : "")) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenId(I number) : value_(static_cast<long long>(number)) {}
    // A null address is no id at all.
    TweenId(const void* address) {
        if (address) value_ = address;
    }

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // The address when the id is one, else null.
    const void* address() const {
        auto* p = std::get_if<const void*>(&value_);
        return p ? *p : nullptr;
    }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, long long, const void*> value_;
};

}  // namespace engine
