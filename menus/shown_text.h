#pragma once
// A text shown on a panel, either a canvas UI text or a text mesh of the sprite toolkit: the coin
// rewards serve both kinds of panel.

#include <string>

#include "engine/core/component.h"

namespace shown_text {

// Empty for a component that shows no text.
std::string Get(const engine::Component* text);
// False, with nothing done, for a component that shows no text.
bool Set(engine::Component* text, const std::string& value);
// The whole number the text shows, after blanks; false when it shows none.
bool ReadInt(const std::string& text, long long* out);

}  // namespace shown_text
