#pragma once
// The running program as game code sees it.

#include <string>

#include "engine/core/paths.h"

namespace engine {

class Application {
public:
    // False while scenes are edited rather than played (edit mode).
    static bool isPlaying() { return playing_; }
    static void SetPlaying(bool playing) { playing_ = playing; }
    static bool isEditor() { return false; }
    static std::string platform() { return "LinuxPlayer"; }
    // The data folder: preferences and caches.
    static const std::string& persistentDataPath() { return dataPath_; }
    static std::string temporaryCachePath() { return dataPath_ + "/cache"; }
    // The same data folder, under the name the developer tools use for it.
    static const std::string& dataPath() { return dataPath_; }
    // Files shipped beside the assets as they are, read by path (the videos of the test scenes).
    static std::string streamingAssetsPath() { return Paths::AssetsDir() + "/StreamingAssets"; }
    // Development scenes (their file says "development": true) load only when this is on.
    static bool developmentMode() { return development_; }
    static void SetDevelopmentMode(bool on) { development_ = on; }
    static void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    // Who the program is, from the project settings.
    static const std::string& identifier() { return identifier_; }
    static const std::string& productName() { return productName_; }
    static const std::string& version() { return version_; }
    static void SetIdentity(std::string identifier, std::string productName, std::string version) {
        identifier_ = std::move(identifier);
        productName_ = std::move(productName);
        version_ = std::move(version);
    }
    // The system language by its English name ("English", "French", "Unknown"), from the locale
    // settings of the environment.
    static std::string systemLanguage();

    // Ends the main loop after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

private:
    static inline std::string dataPath_ = ".";
    static inline std::string identifier_ = "com.lumisk.policechase";
    static inline std::string productName_ = "Police Chase";
    static inline std::string version_ = "1.0";
    static inline bool quitRequested_ = false;
    static inline bool playing_ = true;
    static inline bool development_ = false;
};

}  // namespace engine
