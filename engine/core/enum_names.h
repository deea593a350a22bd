#pragma once
// Member names of an enumeration, for code that binds a choice to one (a drop-down list): the
// enumeration lists its members once in a specialisation of EnumInfo, in any order.
//
//   template <> struct engine::EnumInfo<Color> {
//       static constexpr std::string_view name = "Color";
//       static constexpr std::array<std::pair<Color, std::string_view>, 2> members{{{Color::Red, "Red"},
//                                                                                  {Color::Blue, "Blue"}}};
//   };

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <typename E>
struct EnumInfo;

// The member names in the enumeration's value order.
template <typename E>
std::vector<std::string> EnumMemberNames() {
    auto members = EnumInfo<E>::members;
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& m : members) names.emplace_back(m.second);
    return names;
}

template <typename E>
std::string EnumMemberName(E value) {
    for (const auto& m : EnumInfo<E>::members)
        if (m.first == value) return std::string(m.second);
    return {};
}

// The member of exactly that name (case counts); nothing, with 'error' saying why, otherwise.
template <typename E>
std::optional<E> ParseEnum(std::string_view text, std::string* error = nullptr) {
    for (const auto& m : EnumInfo<E>::members)
        if (m.second == text) return m.first;
    if (error) *error = "'" + std::string(text) + "' is not a member of " + std::string(EnumInfo<E>::name);
    return std::nullopt;
}

}  // namespace engine
