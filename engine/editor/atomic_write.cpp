/*
 * Saves through a sibling temporary: write, fsync, rename, then fsync the folder. The content is
 * synced before the rename, so the new name never points at unsynced data.
 */
#include "engine/editor/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path temp = target;
    // The process id keeps two processes saving one path apart; staying in the same folder keeps
    // rename within one file system.
    temp += ".saving-" + std::to_string(::getpid());
    auto fail = [&](const std::string& what) {
        *error = path + ": " + what + " (" + std::strerror(errno) + ")";
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot be written");
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return fail("could not be written in full");
        }
        // write may take fewer bytes than asked: 4 of 10 leaves 6 for the next round.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("could not be flushed");
    }
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return fail("could not be replaced");
    }
    // The rename itself is kept once the folder is flushed.
    int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the file is already replaced, so a failure here still returns true.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
