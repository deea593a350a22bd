#pragma once
// Text order as people read it (accents after their letter, case second), on ICU's root collation.

#include <string_view>

namespace engine {

// Negative, zero or positive, like strcmp.
int CultureCompare(std::string_view a, std::string_view b);

}  // namespace engine
