/*
 * Picks one usable folder for downloaded promotion files, then looks up, saves and trims files in
 * it. File paths are built by checking the name first and adding the folder second, so a refused
 * name becomes an empty path and the callers stop there. The folder choice sits in one static
 * record next to the temporary path it was made for, and is made again when that path changes or
 * after Forget. Failures are logged, and the lookups and saves report them as an empty string.
 */
#include "promotion/data/promot_cache.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/files/files.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine_loop.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

namespace {

// The remembered choice. cachesDir and selfCacheDir hold good only for forTemporaryPath, and an
// empty cachesDir means nothing has been chosen yet.
struct Chosen {
    std::string forTemporaryPath;
    std::string cachesDir;
    std::string selfCacheDir;
};

// The static is built on first call, so code running during static initialisation cannot reach it
// unbuilt.
Chosen& TheChoice() {
    static Chosen chosen;
    return chosen;
}

// The variable exists for its initialiser, which registers the hook as the program loads. Clearing
// the choice at shutdown makes a later run in the same process pick its folder afresh.
[[maybe_unused]] const int kForget = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) { PromotCache::Forget(); });

// The library's own names: the type's number, "_", then the rest.
bool IsLibraryName(const std::string& name) {
    // Needs at least one digit, an underscore and something after it: "4_ab.mp4" passes, "4_" and
    // "_ab" do not. Names containing ".part" are left out, so trimming neither counts nor deletes
    // them.
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    return digits > 0 && digits + 1 < name.size() && name[digits] == '_' && name.find(".part") == std::string::npos;
}

void Clamp(std::vector<engine::Files::Entry>& files, int max, const std::string& folder) {
    // Zero has to stop here, because the loop below would otherwise delete the whole list.
    if (max <= 0 || static_cast<std::size_t>(max) >= files.size()) return;
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.writeTime > b.writeTime; });
    // After the sort the oldest files are at the end. With 5 files and a max of 3 the loop deletes
    // index 4, then 3, and stops. A failed delete is logged and the others still go.
    for (std::size_t i = files.size(); i-- > static_cast<std::size_t>(max);) {
        PromotDebug::PrintMessage("Delete Cache File" + files[i].name + " -> " + std::to_string(files[i].accessTime));
        std::string error;
        if (!engine::Files::Delete(folder + files[i].name, &error)) PromotDebug::LogError("PromotCache: " + error);
    }
}

}  // namespace

std::string PromotCache::SharedCacheDir(const std::string& temporaryCachePath, bool androidDevice) {
    std::string folder = temporaryCachePath + "/";
    if (androidDevice) {
        // Cuts at the first "Android": "/storage/emulated/0/Android/data/app/cache/" becomes
        // "/storage/emulated/0/", which gives "/storage/emulated/0/cachePromot/". A path without
        // that word keeps its full length.
        std::size_t android = folder.find("Android");
        if (android != std::string::npos) folder = folder.substr(0, android);
    }
    return folder + "cachePromot/";
}

const std::string& PromotCache::CachesDir() {
    Chosen& chosen = TheChoice();
    std::string temporary = engine::Application::temporaryCachePath();
    if (!chosen.cachesDir.empty() && chosen.forTemporaryPath == temporary) return chosen.cachesDir;
    chosen.forTemporaryPath = temporary;
    chosen.selfCacheDir = temporary + "/";
    // The desktop is an Android device whose cache path names no "Android" folder.
    std::string candidates[] = {SharedCacheDir(temporary, true), chosen.selfCacheDir + "cachePromot/", chosen.selfCacheDir};
    // Set before the loop, so the plain temporary folder is the answer even when every candidate
    // fails. That result is remembered too, and the folders are not tried again until the path
    // changes or Forget runs.
    chosen.cachesDir = candidates[2];
    for (const std::string& candidate : candidates) {
        std::string error;
        std::vector<engine::Files::Entry> files;
        if (!engine::Files::CreateFolder(candidate, &error)) {
            PromotDebug::LogError("PromotCache --> Common CacheFolder:" + candidates[0] +
                                  ". CreateDirectory Access Denied! --> Use Self Cache Folder:" + chosen.selfCacheDir +
                                  "-> " + error);
            continue;
        }
        // A folder that can be created or already exists may still refuse to be listed, and
        // ClaimCachesDirFiles depends on listing, so both must work before a candidate is taken.
        if (!engine::Files::List(candidate, files, &error)) {
            PromotDebug::LogError("PromotCache --> Common CacheFolder:" + candidates[0] +
                                  ". GetFiles Access Denied! --> Use Self Cache Folder:" + chosen.selfCacheDir + "-> " + error);
            continue;
        }
        chosen.cachesDir = candidate;
        break;
    }
    PromotDebug::LogWarning("PromotCache.CachesDir:" + chosen.cachesDir);
    return chosen.cachesDir;
}

std::string PromotCache::SelfCacheDir() {
    // CachesDir is called first because it fills in selfCacheDir for the current temporary path.
    return CachesDir().empty() ? std::string() : TheChoice().selfCacheDir;
}

std::string PromotCache::PlainFileName(const std::string& fileName) {
    // Two dots are refused anywhere in the name, so "a..b.png" fails just as "../b.png" does.
    bool plain = !fileName.empty() && fileName != "." && fileName.find("..") == std::string::npos &&
                 std::none_of(fileName.begin(), fileName.end(), [](char c) {
                     // Where char is signed, the bytes of a non-ASCII UTF-8 name are negative and
                     // would count as control characters without this cast.
                     unsigned char u = static_cast<unsigned char>(c);
                     return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
                 });
    // An empty name also gives "", but without a log line.
    if (!plain && !fileName.empty()) PromotDebug::LogError("PromotCache: refused cache file name (" + fileName + ")");
    return plain ? fileName : std::string();
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) {
    std::string plain = PlainFileName(fileName);
    return plain.empty() ? std::string() : CachesDir() + plain;
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, std::string_view data, bool overrideFile) {
    std::string path = GetCacheFullPath(fileName);
    if (path.empty()) return "";
    // The existing file counts as a success and its content is not compared with data.
    if (!overrideFile && engine::Files::Exists(path)) return path;
    std::string error;
    if (!engine::Files::WriteAtomically(path, data, &error)) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType IOException --> Error:" + error);
        return "";
    }
    return path;
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) { return !CheckCachesDirFileExitPath(fileName).empty(); }

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    std::string path = GetCacheFullPath(fileName);
    return !path.empty() && engine::Files::Exists(path) ? path : std::string();
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    const std::string& folder = CachesDir();
    std::vector<engine::Files::Entry> files, videos, images;
    std::string error;
    if (!engine::Files::List(folder, files, &error)) {
        PromotDebug::LogError("PromotCache: " + error);
        return;
    }
    for (auto& file : files) {
        // Files of other origin are skipped, which matters when the chosen folder is the plain
        // temporary one. The test after this looks only at the start of the name: "4_a.mp4" is a
        // video, while "14_a.png" goes with the images.
        if (!IsLibraryName(file.name)) continue;
        (file.name.rfind("4_", 0) == 0 ? videos : images).push_back(file);
    }
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" + std::to_string(maxVideoCount));
    Clamp(videos, maxVideoCount, folder);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) + " maxImageCount:" + std::to_string(maxImageCount));
    Clamp(images, maxImageCount, folder);
}

void PromotCache::Forget() { TheChoice() = Chosen(); }

}  // namespace PromotSystem
