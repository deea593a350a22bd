/*
 * Wraps file system calls so that a failure comes back as a result and a text rather than as an
 * exception. The std::filesystem calls use their error_code forms, and operations that can explain
 * a failure return through Fail, which fills the caller's error if there is one. WriteAtomically
 * goes through a temporary file, and LocalPath turns links into paths that the other functions can
 * take.
 */
#include "engine/files/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

// Always false, so a caller can report and return in one statement.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string SystemError() { return std::strerror(errno); }

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "%" followed by two hex digits is decoded: "a%20b" becomes "a b", while "100%"
        // stays as it is. The casts matter because isxdigit is undefined for negative char values.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code code;
    return !path.empty() && fs::exists(path, code);
}

bool IsFolder(const std::string& path) {
    std::error_code code;
    return !path.empty() && fs::is_directory(path, code);
}

bool CreateFolder(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "No folder named");
    std::error_code code;
    // create_directories also returns false when the folder was already there, so success is
    // judged by whether a folder exists afterwards.
    fs::create_directories(path, code);
    if (fs::is_directory(path, code)) return true;
    return Fail(error, "Cannot create " + path + ": " + (code ? code.message() : "not a folder"));
}

bool List(const std::string& folder, std::vector<Entry>& out, std::string* error) {
    out.clear();
    std::error_code code;
    fs::directory_iterator it(folder, code);
    if (code) return Fail(error, "Cannot list " + folder + ": " + code.message());
    for (; it != fs::directory_iterator(); it.increment(code)) {
        if (code) return Fail(error, "Cannot list " + folder + ": " + code.message());
        struct stat info {};
        // lstat does not follow links, so symbolic links are left out along with folders. A file
        // that vanishes during the listing is skipped, not treated as an error.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        out.push_back({it->path().filename().string(), static_cast<std::int64_t>(info.st_mtime),
                       static_cast<std::int64_t>(info.st_atime)});
    }
    // A failed increment turns the iterator into the end iterator, which leaves the loop before
    // the check inside it can run. On failure, out may hold part of the list.
    if (code) return Fail(error, "Cannot list " + folder + ": " + code.message());
    return true;
}

bool Read(const std::string& path, std::string& out, std::string* error) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "Cannot open " + path + ": " + SystemError());
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(error, "Cannot read " + path);
    return true;
}

bool WriteAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    if (path.empty()) return Fail(error, "No file named");
    static std::mt19937_64 random{std::random_device{}()};
    // Staying in the same folder keeps both names on one file system, which rename needs. The
    // random number makes it unlikely that two writers pick the same temporary name.
    std::string temporary = path + ".part" + std::to_string(random() % 1000000000ULL);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Fail(error, "Cannot write " + temporary + ": " + SystemError());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Fail(error, "Cannot write " + temporary + ": " + SystemError());
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The reason is taken first, because removing the temporary file may change errno.
        std::string why = SystemError();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail(error, "Cannot rename " + temporary + " to " + path + ": " + why);
    }
    return true;
}

bool Delete(const std::string& path, std::string* error) {
    std::error_code code;
    // remove gives false without an error code when nothing was there, hence the separate text. It
    // also deletes an empty folder.
    if (fs::remove(path, code)) return true;
    return Fail(error, "Cannot delete " + path + ": " + (code ? code.message() : "no such file"));
}

std::string LocalPath(const std::string& address) {
    if (address.rfind("file:", 0) != 0) return address.find("://") == std::string::npos ? address : std::string();
    std::string rest = address.substr(5);
    if (rest.rfind("//", 0) == 0) {
        rest = rest.substr(2);
        // "file://host/path": only this machine's files.
        if (!rest.empty() && rest[0] != '/') {
            std::size_t slash = rest.find('/');
            std::string host = rest.substr(0, slash);
            if (host != "localhost" || slash == std::string::npos) return {};
            rest = rest.substr(slash);
        }
        std::size_t first = rest.find_first_not_of('/');
        if (first == std::string::npos) return {};
        if (first > 1) rest = rest.substr(first - 1);
    }
    // Decoding comes last, so an escaped slash cannot be taken for the end of the host name.
    return PercentDecoded(rest);
}

}  // namespace engine::Files
