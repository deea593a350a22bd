/*
 * Picks the path for a new capture by first settling on a writable folder and then counting up
 * until no file has the name. It creates nothing itself; the caller writes the file.
 */
#include "tools/overlays/capture_file.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "tools/overlays/screenshot.h"

namespace CaptureFile {

std::string NextPath(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::string dir = folder;
    std::error_code ec;
    // Being a folder does not mean it can be written to, hence the separate access check. The
    // empty name is caught first.
    if (dir.empty() || !fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK) != 0) {
        engine::Log::Warning("Screenshot: the folder '" + folder + "' cannot be written; using " +
                             engine::Application::dataPath());
        dir = engine::Application::dataPath();
    }
    std::string base = dir + Screenshot::FolderSeparatedStr() + name;
    std::string path = base + ".png";
    // With a.png and a-2.png present, n = 2 is taken and n = 3 gives a-3.png. A failed lookup
    // counts as not existing and ends the loop, since ec keeps it from throwing.
    for (int n = 2; fs::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace CaptureFile
