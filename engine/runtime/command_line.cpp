/*
 * Reads the arguments in one pass from left to right into a CommandLine, then checks the one rule
 * that ties two options together. The first problem ends the parse with a message in 'error' and
 * no result. The usage text and the fallback data folder, taken from the environment, are made
 * here as well.
 */
#include "engine/runtime/command_line.h"

#include <charconv>
#include <cstdlib>

namespace engine {
namespace {
// The whole text must be the number: "12x", an empty text and " 5" fail, and so does a value too
// large for a long. 'out' is written only on success.
bool ParseNumber(const std::string& text, long min, long* out) {
    long v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || v < min) return false;
    *out = v;
    return true;
}
}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves 'i' onto it, so the loop's own step goes on behind the
        // value. 'a' still refers to the option, which the message needs. An empty value is
        // refused, but one that begins with dashes is taken as it stands.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                *error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        // Fetches the text through 'value' first, so a missing value and a bad number get
        // different messages, and the second can quote what was typed.
        auto number = [&](long min, long* out) {
            std::string text;
            if (!value(&text)) return false;
            if (!ParseNumber(text, min, out)) {
                *error = a + " needs a whole number of at least " + std::to_string(min) + ", not '" + text + "'";
                return false;
            }
            return true;
        };
        long n = 0;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument elsewhere on the line still makes it
            // fail.
            c.help = true;
        } else if (a == "--frames") {
            // With a minimum of 1, the default of -1 (no limit) can only be had by leaving the
            // option out.
            if (!number(1, &c.frames)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(&c.scene)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(&c.inputFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(&c.screenshotPath)) return std::nullopt;
        } else if (a == "--screenshot-frame") {
            if (!number(1, &c.screenshotFrame)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(&c.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(&c.assetsDir)) return std::nullopt;
        } else if (a == "--seed") {
            if (!number(0, &n)) return std::nullopt;
            // Checked before the cast, which would drop the high bits: 4294967295 passes, while
            // 4294967296 would become seed 0.
            if (n > 0xffffffffL) {
                *error = "--seed must fit in 32 bits";
                return std::nullopt;
            }
            c.seed = static_cast<unsigned>(n);
        } else if (a == "--dev") {
            c.dev = true;
        } else if (a == "--edit") {
            if (!value(&c.editFile)) return std::nullopt;
        } else if (a == "--select") {
            if (!value(&c.selectPath)) return std::nullopt;
        } else {
            *error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Waits until all arguments are read, so the two options may come in either order.
    if (!c.selectPath.empty() && c.editFile.empty()) {
        *error = "--select needs --edit FILE";
        return std::nullopt;
    }
    return c;
}

std::string Usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless             no window and no sound, a fixed frame time of 1/60 s\n"
           "  --frames N             stop after N frames\n"
           "  --scene NAME           start at that scene instead of the first of the build list\n"
           "  --input FILE           play the input events (keys, pointer, tilt, text, wheel, focus) of a JSON timeline\n"
           "  --screenshot FILE      write a frame as PNG (with --screenshot-frame N, default 1)\n"
           "  --screenshot-frame N   the frame to write, counted from 1\n"
           "  --data-dir DIR         where preferences and caches live\n"
           "  --assets DIR           the game's assets folder\n"
           "  --seed N               seed of the random source\n"
           "  --dev                  developer build: F1 shows the developer panel; development scenes load\n"
           "  --edit FILE            open a scene or template file for editing, with the panel\n"
           "  --select PATH          with --edit: the object selected first (\"Root/Child\")\n"
           "  --tool FILE... ARGS    the developer tools in batch; see --tool --help\n"
           "  --help                 this text\n";
}

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/police-chase";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/police-chase";
    return "./police-chase-data";
}

}  // namespace engine
