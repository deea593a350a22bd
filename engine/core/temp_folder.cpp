/*
 * Creates a uniquely named folder through mkdtemp and deletes it in the destructor; a path left
 * empty by a failed creation tells the destructor to delete nothing.
 */
#include "engine/core/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {

TempFolder::TempFolder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable,
    // null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) != nullptr)
        path_ = buf.data();
    else
        Log::Error("Cannot make a temporary folder like " + pattern);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::File(const std::string& name) const {
    return (std::filesystem::path(path_) / name).string();
}

}  // namespace engine
