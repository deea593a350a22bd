#pragma once
// Links typed into the test panels leave the device only as mail or web links, and only through
// the device bridge's opener (no shell, the link its one argument).

#include <string>

namespace TypedLink {

// True for a "mailto:", "http:" or "https:" link the bridge accepts; otherwise false with the
// reason in 'refusal' and nothing opened.
bool Open(const std::string& link, std::string* refusal);

}  // namespace TypedLink
