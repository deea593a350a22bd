#pragma once
// Multicast events. Handlers are called in the order added; one that throws is logged
// ("Callback Excute Error:") and dropped for that call, the rest still run. A handler bound to an
// owner goes away by itself once its owner is destroyed.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/object.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler h) { return AddBound(HandleBase(), false, std::move(h)); }
    Id Add(const Object* owner, Handler h) { return AddBound(HandleBase(owner), true, std::move(h)); }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.handler = nullptr;
    }
    void Clear() {
        for (auto& e : entries_) e.handler = nullptr;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            if (e.handler && (!e.bound || e.owner)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        std::size_t n = entries_.size();  // handlers added while calling wait for the next call
        ++depth_;
        for (std::size_t i = 0; i < n; ++i) {
            if (!entries_[i].handler) continue;
            if (entries_[i].bound && !entries_[i].owner) {
                entries_[i].handler = nullptr;
                continue;
            }
            Handler h = entries_[i].handler;  // the handler may remove itself while it runs
            Guarded("", nullptr, [&] { h(args...); });
        }
        if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    }

private:
    struct Entry {
        Id id;
        HandleBase owner;
        bool bound;
        Handler handler;
    };
    Id AddBound(HandleBase owner, bool bound, Handler h) {
        Id id = next_++;
        entries_.push_back({id, std::move(owner), bound, std::move(h)});
        return id;
    }
    std::vector<Entry> entries_;
    Id next_ = 1;
    int depth_ = 0;
};

}  // namespace engine
