#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when this goes.

#include <string>

namespace engine {

class TempFolder {
public:
    // 'prefix' names the folder: /tmp/<prefix>-XXXXXX. Path() is empty, with a logged error, when
    // no folder could be made.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace engine
