#pragma once
// The running program as game code sees it.

#include <string>

namespace engine {

class Application {
public:
    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    static std::string platform() { return "LinuxPlayer"; }
    // The data folder: preferences and caches.
    static const std::string& persistentDataPath() { return dataPath_; }
    static std::string temporaryCachePath() { return dataPath_ + "/cache"; }
    static void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    // Ends the main loop after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

private:
    static inline std::string dataPath_ = ".";
    static inline bool quitRequested_ = false;
};

}  // namespace engine
