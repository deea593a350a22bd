/*
 * Takes the downloaded bytes of a picture or video, checks and caches them, and provides a sprite
 * or a file path on request. SetData moves the loader to Success or Failed, and GetSprite and
 * GetFilePath do their lazy work only in Success. A picture can still turn to Failed later, when
 * its first decoding goes wrong. The list helpers identify loaders by resource id alone.
 */
#include "promotion/data/promot_resource_info_loader.h"

#include "engine/crypto/hashes.h"
#include "engine/render/picture_decoder.h"
#include "promotion/data/promot_cache.h"

namespace PromotSystem {

using State = PromotResourceInfoLoaderState;

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + resourceInfo.resource_id + "," + std::string(EnumName(state)) + ")";
}

// Drops the bytes, sprite and path of the previous resource along with its state; otherwise
// GetSprite could return the old picture for the new resource.
void PromotResourceInfoLoader::ResetInfo(PromotResponseResourceInfo resource) {
    resourceInfo = std::move(resource);
    sprite_.reset();
    data_.clear();
    hasData_ = false;
    filePath_.clear();
    state = State::None;
}

void PromotResourceInfoLoader::Fail() {
    data_.clear();
    hasData_ = false;
    state = State::Failed;
}

bool PromotResourceInfoLoader::CheckMd5(const std::string& bytes, const std::string& fileMd5Value) {
    std::string md5 = engine::Hashes::Md5Hex(bytes);
    if (md5 == fileMd5Value) return true;
    PromotDebug::LogError("FileMD5:" + fileMd5Value + ", current md5 " + md5);
    return false;
}

void PromotResourceInfoLoader::SetData(const std::string* bytes) {
    if (!bytes || bytes->empty()) {
        PromotDebug::LogError("Error downLoad Data, resourceInfo:(" + resourceInfo.Info() + ") ");
        Fail();
        return;
    }
    // An empty md5 in the resource info skips the comparison, and the bytes are taken as they
    // came.
    if (!resourceInfo.md5.empty() && !CheckMd5(*bytes, resourceInfo.md5)) {
        PromotDebug::LogError("Error Data File MD5" + resourceInfo.ToString());
        Fail();
        return;
    }
    data_ = *bytes;
    hasData_ = true;
    // A picture that could not be stored still succeeds, because its sprite is made from the bytes
    // in memory.
    filePath_ = PromotCache::SaveFileToCachesDir(resourceInfo.GetCacheFileName(), data_, false);
    // A video is played from its file, so one that could not be stored is of no use.
    if (filePath_.empty() && resourceInfo.resource_type == PromotResourceType::ShortVideo) {
        PromotDebug::LogError("Error cache video file, resourceInfo:(" + resourceInfo.Info() + ") ");
        Fail();
        return;
    }
    // Set last, after the checks that can end in Fail.
    state = State::Success;
}

// Uses only the resource info, so it can be asked before anything has been downloaded.
std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo.GetCacheFileName());
}

std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
    // Decoding waits for the first request and the sprite is then shared by later calls. A
    // decoding failure sets Failed, so the same bytes are not decoded again.
    if (!sprite_ && state == State::Success) {
        if (data_.empty()) {
            PromotDebug::LogError("Data Load Error with empty");
            return nullptr;
        }
        std::string error;
        auto texture = engine::Pictures::Decode(resourceInfo.GetCacheFileName(), data_, &error);
        if (!texture) {
            PromotDebug::LogError(resourceInfo.url + "except :" + error);
            sprite_.reset();
            Fail();
            return nullptr;
        }
        sprite_ = engine::Sprite::Create(texture, {}, {0.5f, 0.5f});
    }
    // state is a public field, so a sprite made earlier is withheld if the state has since left
    // Success.
    return state == State::Success ? sprite_ : nullptr;
}

std::string PromotResourceInfoLoader::GetFilePath() {
    if (filePath_.empty() && state == State::Success) {
        if (data_.empty()) {
            PromotDebug::LogError("Data Load Error with empty");
            return "";
        }
        // Reached when SetData got no path from the cache, as can happen for a picture; the cache
        // is then asked again.
        filePath_ = GetCachesDirFilePath();
    }
    return filePath_;
}

// Compares resource ids only, so two entries with different urls but the same id count as the
// same. Returns the first match, or -1.
int PromotResourceInfoLoader::IndexOf(const std::vector<PromotResourceInfoLoader>& list,
                                      const PromotResponseResourceInfo& resource) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].resourceInfo.resource_id == resource.resource_id) return static_cast<int>(i);
    return -1;
}

bool PromotResourceInfoLoader::Contains(const std::vector<PromotResourceInfoLoader>& list, const PromotResourceInfoLoader& loader) {
    return IndexOf(list, loader.resourceInfo) >= 0;
}

bool PromotResourceInfoLoader::AddWithCheck(std::vector<PromotResourceInfoLoader>& list, const PromotResourceInfoLoader& loader) {
    if (Contains(list, loader)) return false;
    // Stores a copy: later changes to the loader passed in do not reach the one in the list.
    list.push_back(loader);
    return true;
}

bool PromotResourceInfoLoader::RemoveWithCheck(std::vector<PromotResourceInfoLoader>& list,
                                               const PromotResourceInfoLoader& loader) {
    // Removes the first entry with the same resource id, which need not be the object passed in.
    int index = IndexOf(list, loader.resourceInfo);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

std::vector<PromotResourceInfoLoader>& PromotResourceInfoLoaderArray::GetLoaders(
    std::vector<PromotResourceInfoLoaderArray>& list, PromotResourceType type) {
    for (auto& group : list)
        if (group.resourceType == type) return group.loaders;
    // Adding a group may move the others, so a reference returned for one type must not be used
    // after a call that adds another type.
    list.push_back({type, {}});
    return list.back().loaders;
}

}  // namespace PromotSystem
