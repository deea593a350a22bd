#pragma once
// File operations that never throw: each reports failure by its result and an error text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

struct Entry {
    std::string name;          // the file's name inside its folder
    std::int64_t writeTime = 0;   // seconds since 1970, as the file system keeps them
    std::int64_t accessTime = 0;
};

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// Makes the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path, std::string* error = nullptr);
// The regular files directly in 'folder'.
bool List(const std::string& folder, std::vector<Entry>& out, std::string* error = nullptr);
bool Read(const std::string& path, std::string& out, std::string* error = nullptr);
// Writes a temporary file beside 'path' and renames it over 'path', so a reader never meets a
// half-written file; the temporary file is removed on failure.
bool WriteAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// The file a link names: a path as it stands, or a "file:" URL ("file:///abs/clip.mp4",
// "file://localhost/abs", percent escapes decoded); "" for any other address.
std::string LocalPath(const std::string& address);
bool Delete(const std::string& path, std::string* error = nullptr);

}  // namespace engine::Files
