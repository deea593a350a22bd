#pragma once
// One downloadable picture or video while the hub fetches it: its state, the bytes that passed
// the MD5 check, the cache file and a sprite made from the bytes on first request.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "promotion/net/promot_responses.h"

namespace PromotSystem {

class PromotResourceInfoLoader {
public:
    explicit PromotResourceInfoLoader(PromotResponseResourceInfo resource) : resourceInfo(std::move(resource)) {}

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResponseResourceInfo resourceInfo;

    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    std::string ToString() const;
    void ResetInfo(PromotResponseResourceInfo resource);
    // The downloaded bytes (null: the download failed). Good bytes are kept and cached.
    void SetData(const std::string* bytes);
    std::string GetCachesDirFilePath() const;
    std::shared_ptr<engine::Sprite> GetSprite();
    std::string GetFilePath();
    bool hasData() const { return hasData_; }

    // Lower-case MD5 of 'bytes' equals 'fileMd5Value' exactly.
    static bool CheckMd5(const std::string& bytes, const std::string& fileMd5Value);

    static int IndexOf(const std::vector<PromotResourceInfoLoader>& list, const PromotResponseResourceInfo& resource);
    static bool Contains(const std::vector<PromotResourceInfoLoader>& list, const PromotResourceInfoLoader& loader);
    static bool AddWithCheck(std::vector<PromotResourceInfoLoader>& list, const PromotResourceInfoLoader& loader);
    static bool RemoveWithCheck(std::vector<PromotResourceInfoLoader>& list, const PromotResourceInfoLoader& loader);

private:
    void Fail();
    std::string data_;
    bool hasData_ = false;
    std::shared_ptr<engine::Sprite> sprite_;
    std::string filePath_;
};

struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    std::vector<PromotResourceInfoLoader> loaders;
    // The loaders of the first group of that type, added when missing.
    static std::vector<PromotResourceInfoLoader>& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                             PromotResourceType type);
};

struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    std::vector<PromotResponseGameInfoAndResource> resourceReadyGames;
};

}  // namespace PromotSystem
