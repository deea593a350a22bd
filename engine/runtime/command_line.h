#pragma once
// The game's command line.

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    bool headless = false;
    long frames = -1;  // run until closed
    std::string scene;
    std::string inputFile;
    std::string screenshotPath;
    long screenshotFrame = 1;
    std::string dataDir;
    std::string assetsDir;
    unsigned seed = 1;
    bool help = false;
    bool dev = false;        // the developer panel on F1, development scenes
    std::string editFile;    // a scene or template opened in edit mode
    std::string selectPath;  // the object selected in it
};

// Nothing, with 'error' set, when an argument is unknown or its value is bad.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string Usage(const std::string& program);
// $XDG_DATA_HOME/police-chase, or ~/.local/share/police-chase.
std::string DefaultDataDir();

}  // namespace engine
