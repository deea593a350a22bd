/*
 * Prints the application's folders into a text field and copies listed files from the streaming
 * assets into the promotion cache. Everything it reports goes through AsppendInfo, which stamps
 * the line with the running time and falls back to the log when there is no field. The copying is
 * a coroutine that takes one item at a time and gives up the frame between steps, so the field
 * fills while it works. A failed item is reported and the next one is still tried.
 */
#include "tools/promotion_panels/log_application_path.h"

#include <exception>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"
#include "engine/core/time.h"
#include "engine/files/local_file_request.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "promotion/data/promot_cache.h"
#include "sdk/device/device_bridge.h"

ENGINE_REGISTER_COMPONENT(LogApplicationPath, "LogApplicationPath", engine::Component,
                          ENGINE_METHOD(LogApplicationPath, LogApplicationPathInfo),
                          ENGINE_METHOD(LogApplicationPath, OpenCacheFolder), ENGINE_METHOD(LogApplicationPath, TryToCacheItem),
                          ENGINE_METHOD(LogApplicationPath, Reload), ENGINE_METHOD(LogApplicationPath, Quit))
ENGINE_SCENE_CALL(LogApplicationPath, AsppendInfo, std::string)

namespace {
std::string RealTime() { return engine::Format("{0}", engine::Time::realtimeSinceStartup()); }
}  // namespace

void LogApplicationPath::VisitFields(engine::FieldVisitor& v) {
    v.Field("timeFormat", timeFormat);
    v.Field("timeText", timeText);
    v.Field("infoText", infoText);
    v.Field("ItemPaths", ItemPaths);
}

std::string LogApplicationPath::CachesDir() { return PromotSystem::PromotCache::CachesDir(); }

void LogApplicationPath::Update() {
    if (timeText) timeText->SetText(engine::Format(timeFormat, engine::Time::realtimeSinceStartup()));
}

void LogApplicationPath::LogApplicationPathInfo() {
    // The field is emptied first, so a repeated call replaces the earlier output instead of adding
    // to it.
    if (infoText) infoText->SetText("");
    using engine::Application;
    AsppendInfo("CachesDir:             \n  " + CachesDir());
    AsppendInfo("\ndataPath:           \n  " + Application::dataPath());
    AsppendInfo("\ntemporaryCachePath: \n  " + Application::temporaryCachePath());
    AsppendInfo("\npersistentDataPath: \n  " + Application::persistentDataPath());
    AsppendInfo("\nstreamingAssetsPath:\n  " + Application::streamingAssetsPath());
}

// "abc" at 2.5 seconds becomes "abc ->Time  2.5". The field's text is read back and extended each
// time, so anything already in it stays above the new line.
void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + RealTime();
    if (!infoText) {
        engine::Log::Error(line);
        return;
    }
    // The first line goes in without a leading line break.
    infoText->SetText(infoText->text().empty() ? line : infoText->text() + "\n" + line);
}

void LogApplicationPath::OpenCacheFolder() {
    // Only the cache folder itself, as a file link of a folder that is there.
    std::string folder = CachesDir();
    if (!sdk::device::DeviceBridge::OpenFolder(folder)) AsppendInfo("OpenCacheFolder: cannot open " + folder);
}

// The coroutine takes its list by value, so changing ItemPaths during a run does not disturb the
// loop.
void LogApplicationPath::TryToCacheItem() { StartCoroutine(WriteItemToCache(ItemPaths)); }

void LogApplicationPath::Reload() {
    // Loading the active scene by its own name starts it again.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void LogApplicationPath::Quit() { engine::Application::Quit(); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, std::string_view data) {
    return PromotSystem::PromotCache::SaveFileToCachesDir(fileName, data, false);
}

// For each item: read the file to its end, then report an error, skip it or save it, then wait a
// frame. The file is read before the cache judges the name, so a refused name can still report a
// read error first.
engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> items) {
    AsppendInfo("Start ToCache Item Count:" + std::to_string(items.size()));
    for (const std::string& item : items) {
        AsppendInfo("WriteItemToCache:  " + item);
        const std::string link = engine::Application::streamingAssetsPath() + "/" + item;
        AsppendInfo("WriteItemToCache:  " + link);
        engine::LocalFileRequest read = engine::LocalFileRequest::Get(link);
        read.SendWebRequest();
        while (!read.isDone()) co_await engine::WaitForEndOfFrame();
        // An exception while one item is checked or saved becomes a line in the output, and the
        // loop goes on. The waits stand outside because C++ does not allow co_await in a catch
        // handler.
        try {
            if (read.hasError()) {
                AsppendInfo("WriteItemToCache Error:  " + read.error());
            } else if (CachesDir().starts_with(engine::Application::streamingAssetsPath() + "/")) {
                AsppendInfo("Ignore Same streamingAssetsPath:");
            } else {
                // The cache takes one plain file name only, so "../x" or "/etc/x" write nothing.
                std::string saved = SaveFileToCachesDir(item, read.data());
                // An empty result has two causes. Asking PlainFileName again tells a refused name
                // from a write that failed, so that the message fits.
                if (!saved.empty())
                    AsppendInfo("Write ToCache File :" + saved);
                else if (PromotSystem::PromotCache::PlainFileName(item).empty())
                    AsppendInfo("Write ToCache File Error:'" + item + "' is not one plain file name; nothing is written outside the cache folder");
                else
                    AsppendInfo("Write ToCache File Error:'" + item + "' cannot be written into " + CachesDir());
            }
        } catch (const std::exception& e) {
            AsppendInfo(std::string("Write ToCache File Error:") + e.what());
        }
        // A frame passes after each item, also after a skipped or failed one.
        co_await engine::WaitForEndOfFrame();
    }
    // The count is that of the items asked for, not of the files written.
    AsppendInfo("End ToCache Item Count:" + std::to_string(items.size()));
    co_await engine::WaitForEndOfFrame();
}
