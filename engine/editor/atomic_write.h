#pragma once
// Replaces a file's content in one step: the new content goes to a temporary file beside it, is
// flushed to the disk and renamed over the old one, so a crash or a kill leaves the old file or
// the new one, never a torn mix.

#include <string>

namespace engine {

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error);

}  // namespace engine
