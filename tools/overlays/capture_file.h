#pragma once
// Where a developer's capture goes: the remembered folder (the data folder when the remembered one
// cannot be written), a name that never overwrites an earlier capture.

#include <string>

namespace CaptureFile {

// 'folder'/'name'.png, or 'name'-2.png, -3, ... when taken. The folder falls back to the data
// path (with a warning) when it is missing or not writable.
std::string NextPath(const std::string& folder, const std::string& name);

}  // namespace CaptureFile
