#pragma once
// The promotion cache folder "cachePromot/": downloaded pictures and videos of promoted games,
// stored once under fixed names and trimmed to a number of videos and images. Names from the
// server are taken only as one plain file name, so nothing is ever written outside the folder.

#include <string>
#include <string_view>

namespace PromotSystem {

class PromotCache {
public:
    static constexpr const char* filePathHead = "file:///";

    // The chosen folder, ending in "/"; worked out on first use for each data folder.
    static const std::string& CachesDir();
    static std::string SelfCacheDir();
    // The folders tried, in order, for a temporary cache path on this kind of device.
    static std::string SharedCacheDir(const std::string& temporaryCachePath, bool androidDevice);

    // 'fileName' when it is one plain file name (no separator, "..", NUL or control character),
    // else "" with a logged error.
    static std::string PlainFileName(const std::string& fileName);
    // "" for a name that is not plain.
    static std::string GetCacheFullPath(const std::string& fileName);
    // The file's full path, or "" on failure. An existing file is kept unless 'overrideFile'.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data, bool overrideFile);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);
    // Keeps the newest 'maxVideoCount' videos ("4_" names) and 'maxImageCount' other cache files;
    // a maximum of 0 or less keeps all. Only the library's own file names are touched.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void Forget();
};

}  // namespace PromotSystem
