/*
 * Holds the assets folder and joins relative names to it, refusing some forms before any path is
 * built.
 */
#include "engine/core/paths.h"

#include "engine/core/log.h"

#ifndef PROJECT_SOURCE_ASSETS
#define PROJECT_SOURCE_ASSETS "assets"
#endif

namespace engine::Paths {
namespace {
// A function-local static is initialised on first use, so callers running during static
// initialisation find it ready.
std::string& Dir() {
    static std::string dir = PROJECT_SOURCE_ASSETS;
    return dir;
}
}  // namespace

void SetAssetsDir(std::string dir) { Dir() = std::move(dir); }

const std::string& AssetsDir() { return Dir(); }

std::string Asset(const std::string& relative) {
    const char* refusal = nullptr;
    if (relative.empty())
        refusal = "is empty";
    else if (relative.front() == '/' || relative.front() == '\\')
        refusal = "is absolute";
    else if (relative.find("..") != std::string::npos)
        refusal = "contains \"..\"";
    else if (relative.find('\0') != std::string::npos)
        refusal = "contains a NUL character";
    if (refusal) {
        Log::Error("asset path \"" + relative + "\" refused: it " + refusal);
        return {};
    }
    const std::string& dir = Dir();
    if (dir.empty() || dir.back() == '/') return dir + relative;
    return dir + "/" + relative;
}

}  // namespace engine::Paths
