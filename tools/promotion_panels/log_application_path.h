#pragma once
// A console of the application's folders: shows them, opens the promotion cache folder, and
// copies files from the streaming assets into that cache, line by line as it goes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

class LogApplicationPath : public engine::Component {
    ENGINE_COMPONENT(LogApplicationPath)
public:
    std::string timeFormat = "{0}";
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::InputField> infoText;
    std::vector<std::string> ItemPaths;

    static std::string CachesDir();

    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void OpenCacheFolder();
    void TryToCacheItem();
    void Reload();
    void Quit();
    // The saved path, or "" when the cache refuses the name or cannot write it.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data);

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine WriteItemToCache(std::vector<std::string> items);
};
