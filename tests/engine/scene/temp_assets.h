#pragma once
// A throw-away assets folder for scene and template files written by a test. While it lives the
// engine reads its assets from here; the folder goes, and the old assets folder comes back, with it.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/paths.h"
#include "engine/core/temp_folder.h"

class TempAssets {
public:
    TempAssets() : previous_(engine::Paths::AssetsDir()) { engine::Paths::SetAssetsDir(folder_.Path()); }
    ~TempAssets() { engine::Paths::SetAssetsDir(previous_); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes 'text' to assets/relative, making the folders on the way; returns the full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = std::filesystem::path(folder_.Path()) / relative;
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
    const std::string& Path() const { return folder_.Path(); }

private:
    std::string previous_;
    engine::TempFolder folder_{"chase-assets"};
};

#include <memory>

#include "support/engine_fixture.h"

// A fresh engine reading its assets from a fresh, empty assets folder.
class TempAssetsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::make_unique<TempAssets>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        assets.reset();
    }
    std::unique_ptr<TempAssets> assets;
};
