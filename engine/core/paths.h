#pragma once
// Where the game's data lives. Names that come from data files are joined here, so none of them can
// step outside the assets folder.

#include <string>

namespace engine::Paths {

void SetAssetsDir(std::string dir);
// PROJECT_SOURCE_ASSETS until set.
const std::string& AssetsDir();
// AssetsDir()/relative; empty with a logged error when 'relative' is empty, absolute or has "..".
std::string Asset(const std::string& relative);

}  // namespace engine::Paths
