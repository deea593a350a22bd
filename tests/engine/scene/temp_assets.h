#pragma once
// A throw-away assets folder for scene and template files written by a test. While it lives the
// engine reads its assets from here; the folder goes, and the old assets folder comes back, with it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/paths.h"

class TempAssets {
public:
    TempAssets() : previous_(engine::Paths::AssetsDir()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "chase-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::Paths::SetAssetsDir(path_);
    }
    ~TempAssets() {
        engine::Paths::SetAssetsDir(previous_);
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes 'text' to assets/relative, making the folders on the way; returns the full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string Scene(const std::string& name, const std::string& json) const {
        return Write("scenes/" + name + ".json", json);
    }
    std::string Template(const std::string& name, const std::string& json) const {
        return Write("resources/" + name + ".json", json);
    }
    const std::string& Path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};
