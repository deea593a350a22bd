// The hub's downloads: one loader per resource, at most maxResourceLoading at a time, cached
// files read from disk, failed ones rotated behind fresh ones, expired addresses re-fetched.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/net/web_request.h"
#include "promotion/data/promot_cache.h"
#include "promotion/net/server_settings.h"
#include "promotion/views/promot_system_managers.h"

namespace PromotSystem {
namespace {
using State = PromotResourceInfoLoaderState;

bool Contains(const std::vector<PromotSystemManagers::LoaderKey>& list, const PromotSystemManagers::LoaderKey& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
void Remove(std::vector<PromotSystemManagers::LoaderKey>& list, const PromotSystemManagers::LoaderKey& key) {
    std::erase(list, key);
}
bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return true;
}
}  // namespace

PromotResourceInfoLoader* PromotSystemManagers::FindLoader(const LoaderKey& key) {
    for (auto& group : items) {
        if (group.resourceType != key.first) continue;
        for (auto& loader : group.loaders)
            if (loader.resourceInfo.resource_id == key.second) return &loader;
    }
    return nullptr;
}

PromotResourceInfoLoader* PromotSystemManagers::GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* resourceInfo) {
    if (!resourceInfo) return nullptr;
    PromotResourceInfoLoader* loader = FindLoader({resourceInfo->resource_type, resourceInfo->resource_id});
    if (loader) {
        if (loader->resourceInfo.md5 != resourceInfo->md5) loader->ResetInfo(*resourceInfo);
    } else {
        if (!forceLoad) return nullptr;
        auto& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, resourceInfo->resource_type);
        loaders.emplace_back(*resourceInfo);
        loader = &loaders.back();
    }
    StartLoadResourceDatas(*loader);
    return loader;
}

void PromotSystemManagers::StartLoadResourceDatas(PromotResourceInfoLoader& loader, float delay) {
    const LoaderKey key = KeyOf(loader);
    if (loader.state == State::Success) return;
    if (loader.InRequesting() && Contains(inRequestingInfoLoaderList, key)) return;
    if (maxResourceLoading <= 0 || static_cast<int>(inRequestingInfoLoaderList.size()) < maxResourceLoading) {
        Remove(waitingInfoLoaderList, key);
        if (!Contains(inRequestingInfoLoaderList, key)) inRequestingInfoLoaderList.push_back(key);
        loader.state = delay > 0 ? State::DelayInRequesting : State::InRequesting;
        StartCoroutine(LoadResourceDatas(key, delay));
        return;
    }
    loader.state = State::DelayInRequesting;
    if (!Contains(waitingInfoLoaderList, key)) waitingInfoLoaderList.push_back(key);
}

engine::Routine PromotSystemManagers::LoadResourceDatas(LoaderKey key, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    PromotResourceInfoLoader* loader = FindLoader(key);
    if (!loader) co_return;
    loader->state = State::InRequesting;
    bool expired = false;
    const std::string cached = loader->GetCachesDirFilePath();
    std::string bytes;
    if (!cached.empty() && ReadFile(cached, bytes)) {
        loader->SetData(&bytes);
        // A cached file that fails its digest is stale: drop it and fetch the resource again.
        if (loader->state == State::Failed) {
            std::error_code ignored;
            std::filesystem::remove(cached, ignored);
        }
    }
    if (loader->state != State::Success) {
        loader->state = State::InRequesting;
        const std::string url = loader->resourceInfo.url;
        if (!IsWebAddress(url)) {
            PromotDebug::LogError("Refused to download a resource whose address is not http or https: " + loader->resourceInfo.Info());
            loader->SetData(nullptr);
        } else {
            engine::WebRequest request = engine::WebRequest::Get(url, ServerSettings::Current().http);
            co_await request.SendWebRequest();
            loader = FindLoader(key);
            if (!loader) co_return;
            expired = request.hasError() && request.error().find(expireErrorCode) != std::string::npos &&
                      request.text().find(expireErrorKeyWord) != std::string::npos;
            loader->SetData(request.hasError() ? nullptr : &request.text());
        }
    }
    if (loader->state == State::Success &&
        std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), key.first) ==
            requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(key.first);
    EndLoadResourceDatas(key);
    if (expired) {
        AddExpireResourceUrl(key);
    } else {
        StartLoadNextResourceDatas(false);
    }
}

void PromotSystemManagers::EndLoadResourceDatas(const LoaderKey& key) {
    PromotResourceInfoLoader* loader = FindLoader(key);
    if (!loader || (loader->state != State::Success && loader->state != State::Failed)) return;
    if (loader->state == State::Failed && !Contains(waitingInfoLoaderList, key))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), key);
    Remove(inRequestingInfoLoaderList, key);
}

void PromotSystemManagers::StartLoadNextResourceDatas(bool reloadFail) {
    if (waitingInfoLoaderList.empty()) return;
    if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
    auto failed = [this](const LoaderKey& key) {
        PromotResourceInfoLoader* loader = FindLoader(key);
        return !loader || loader->state == State::Failed;
    };
    if (!reloadFail && failed(waitingInfoLoaderList[0]) && waitingInfoLoaderList.size() >= 2 && !failed(waitingInfoLoaderList[1]))
        std::rotate(waitingInfoLoaderList.begin(), waitingInfoLoaderList.begin() + 1, waitingInfoLoaderList.end());
    const LoaderKey next = waitingInfoLoaderList.front();
    PromotResourceInfoLoader* loader = FindLoader(next);
    if (!loader) {
        waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
        return;
    }
    if (!reloadFail && loader->state == State::Failed) return;
    StartLoadResourceDatas(*loader);
}

void PromotSystemManagers::AddExpireResourceUrl(const LoaderKey& key) {
    if (!Contains(expiresUrlInfoLoaderList, key)) expiresUrlInfoLoaderList.push_back(key);
    // Not from inside this download's own routine, which the reset stops.
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) >= maxExpiresResourceUrlCount) listRefetchDue_ = true;
}

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resourceInfo) {
    if (!resourceInfo) return false;
    PromotResourceInfoLoader* loader = GetResourceLoader(forceLoad, resourceInfo);
    return loader && loader->state == State::Success;
}

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                                           const std::vector<PromotResourceType>& resourceTypes) {
    bool ready = true;
    for (PromotResourceType type : resourceTypes)
        if (!IsResourceReady(forceLoad, game.GetResource(type, false))) ready = false;
    return ready;
}

void PromotSystemManagers::Update() {
    if (listRefetchDue_) {
        listRefetchDue_ = false;
        Init(false);
    }
    CheckAutoFreshResourceReadyGameList();
    CheckAutoSendDelayEvents();
    CheckInnerInstallOtherScanTime();
    CheckSendFirstClickAndEachClickEvent();
}

}  // namespace PromotSystem
