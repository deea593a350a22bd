// The entry point: read the command line, start the engine, load the first scene and run.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/temp_folder.h"
#include "engine/editor/batch_runner.h"
#include "engine/editor/dev_panel.h"
#include "engine/runtime/application.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/engine_loop.h"
#include "engine/scene/scene_manager.h"
#include "tools/panel/edit_host.h"
#include "tools/panel/overlay_section.h"

using namespace engine;

namespace {
// The developer tools in batch: no window, no sound, preferences in a folder of their own.
int RunToolCommand(const std::string& program, const std::vector<std::string>& args) {
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
        std::printf("%s", BatchUsage(program).c_str());
        return 0;
    }
    std::string error;
    auto batch = ParseBatchArgs(args, &error);
    if (!batch) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), BatchUsage(program).c_str());
        return 2;
    }
    // Declared before the engine starts, so the folder object outlives Shutdown and is destroyed
    // as the function returns.
    TempFolder data("chase-tool");
    EngineOptions options;
    options.dataDir = data.Path();
    options.silentAudio = true;
    options.drawEveryFrame = false;
    EngineLoop::Start(options, CreateNullPlatform());
    int code = RunBatch(*batch, std::cout);
    std::cout.flush();
    EngineLoop::Shutdown();
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    // Recognised as the first argument and nowhere else. It has to be caught before
    // ParseCommandLine, since the batch tools have a parser of their own.
    if (!args.empty() && args[0] == "--tool") return RunToolCommand(argv[0], args);
    auto cl = ParseCommandLine(args, &error);
    // Exit codes: 2 for a command line or input file that can't be read, 1 when the platform, the
    // edited file or the first scene fails, 0 after help or a normal run.
    if (!cl) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), Usage(argv[0]).c_str());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", Usage(argv[0]).c_str());
        return 0;
    }
    if (!cl->assetsDir.empty()) Paths::SetAssetsDir(cl->assetsDir);
    // An edit file turns development mode on even without the dev flag, while DevPanel::Enable
    // below follows the flag alone.
    Application::SetDevelopmentMode(cl->dev || !cl->editFile.empty());

    EngineOptions options;
    options.dataDir = cl->dataDir.empty() ? DefaultDataDir() : cl->dataDir;
    options.seed = cl->seed;
    options.screenshotPath = cl->screenshotPath;
    options.screenshotFrame = cl->screenshotFrame;
    if (!cl->inputFile.empty()) {
        // Loaded before the platform and the engine exist, so a failure can return with nothing to
        // shut down.
        options.timeline = InputTimeline::LoadFile(cl->inputFile, &error);
        if (!options.timeline) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    PlatformOptions po;
    po.headless = cl->headless;
    po.needsPixels = !cl->screenshotPath.empty();
    std::string note;
    auto platform = CreatePlatform(po, &note);
    if (!note.empty()) Log::Info(note);
    if (!platform) {
        Log::Error("No platform could be started");
        return 1;
    }
    // Read before the platform is moved into Start. From here the platform's own answer decides
    // sound, drawing and pacing, not the flag in cl.
    bool headless = platform->IsHeadless();
    options.silentAudio = headless;
    options.drawEveryFrame = !headless;
    // A false result is logged and the run goes on. The early returns below call Shutdown first,
    // because the engine has been started by then.
    if (!EngineLoop::Start(options, std::move(platform))) Log::Warning("Starting with damaged project settings");

    // The developer panel: F1 in a developer build, open on the file in edit mode.
    OverlaySection::Register();
    DevPanel::Enable(cl->dev);
    std::unique_ptr<EditHost> editing;
    // An edit file takes precedence: cl->scene is not read when both are given.
    if (!cl->editFile.empty()) {
        editing = EditHost::Open(cl->editFile, cl->selectPath, &error);
        if (!editing) {
            Log::Error(error);
            EngineLoop::Shutdown();
            return 1;
        }
    } else {
        std::string first = cl->scene.empty() ? SceneManager::SceneNameAtBuildIndex(0) : cl->scene;
        if (!SceneManager::LoadSceneNow(first).IsValid()) {
            Log::Error("The first scene '" + first + "' could not be loaded");
            EngineLoop::Shutdown();
            return 1;
        }
    }

    // A timeline counts frames, so a run that plays one steps a fixed 1/60 s a frame, paced to real
    // time in a window, and plays the same every time.
    const bool fixedStep = headless || !cl->inputFile.empty();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const double fixedFrame = 1.0 / 60.0;
    // A negative count runs until Frame returns false; 0 runs no frame, and 3 runs frames 1, 2 and
    // 3 unless Frame ends it sooner.
    for (long frame = 1; cl->frames < 0 || frame <= cl->frames; ++frame) {
        double dt = fixedFrame;
        if (!fixedStep) {
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        } else if (!headless) {
            // The deadline moves on from the previous deadline, not from now, so late wake-ups
            // don't add up: frame 60 is due about one second after the loop starts. After a slow
            // frame the deadline may have passed, and sleep_until then returns at once.
            last += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(fixedFrame));
            std::this_thread::sleep_until(last);
        }
        if (!EngineLoop::Frame(dt)) break;
    }
    editing.reset();
    EngineLoop::Shutdown();
    return 0;
}
