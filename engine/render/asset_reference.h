#pragma once
// How scene data names a shared mesh or material: a loaded one by its file name, one made in code
// by "#<number>", which finds it again while it lives in this process (copies made by Instantiate
// share it, as they share loaded ones).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

template <typename T>
class LiveAssets {
public:
    static std::string Keep(const std::shared_ptr<T>& asset) {
        auto& map = Map();
        if (map.size() > 2 * lastLiveCount_ + 64) {
            std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
            lastLiveCount_ = map.size();
        }
        std::uint64_t id = nextId_++;
        map.emplace(id, asset);
        return "#" + std::to_string(id);
    }
    // Null when 'reference' is not a live "#" reference.
    static std::shared_ptr<T> Find(const std::string& reference) {
        if (reference.size() < 2 || reference[0] != '#') return nullptr;
        std::uint64_t id = 0;
        try {
            id = std::stoull(reference.substr(1));
        } catch (...) {
            return nullptr;
        }
        auto it = Map().find(id);
        return it == Map().end() ? nullptr : it->second.lock();
    }
    static bool IsLiveReference(const std::string& reference) { return !reference.empty() && reference[0] == '#'; }
    static void Clear() {
        Map().clear();
        lastLiveCount_ = 0;
    }

private:
    static std::unordered_map<std::uint64_t, std::weak_ptr<T>>& Map() {
        static std::unordered_map<std::uint64_t, std::weak_ptr<T>> map;
        return map;
    }
    static inline std::uint64_t nextId_ = 1;
    static inline std::size_t lastLiveCount_ = 0;
};

}  // namespace engine
