#pragma once
// The family of filters that narrow a selector's results. Each member filters in CullResult: its
// except lists remove what matches an entry, its expect lists (when not empty) keep only what
// matches one. Results of another type than the member works on are left alone, with a warning.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tools/selection/scene_object_selector.h"

class SelectorCondition : public engine::Component {
    ENGINE_COMPONENT(SelectorCondition)
public:
    engine::Handle<SceneObjectSelector> targetSelector;

    void Reset() override;
    virtual void CullResultWithResearch();
    virtual void CullResult() {}
    void VisitFields(engine::FieldVisitor& v) override;

    // Missing entries go; of repeated ones the last stays, the order of what stays is kept.
    template <typename T>
    static void CullDuplicateItems(std::vector<engine::Handle<T>>& list) {
        std::erase_if(list, [](const engine::Handle<T>& h) { return !h; });
        std::vector<engine::Handle<T>> kept;
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool later = std::any_of(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                     [&](const engine::Handle<T>& h) { return h.Get() == list[i].Get(); });
            if (!later) kept.push_back(list[i]);
        }
        list = std::move(kept);
    }

protected:
    // The selector with its missing results dropped, or null when there is none.
    SceneObjectSelector* BeginCull();
    // Sets the selector's type name, for members made for one type.
    void SetSelectorType(const char* typeName);

    // Removes the results of type T for which 'remove' holds.
    template <typename T>
    void RemoveWhere(const std::function<bool(T*)>& remove) {
        SceneObjectSelector* s = targetSelector.Get();
        if (!s) return;
        int wrongType = 0;
        std::erase_if(s->results, [&](const engine::Handle<engine::Component>& h) {
            engine::Component* c = h.Get();
            if (!c) return false;
            T* t = dynamic_cast<T*>(c);
            if (!t) {
                ++wrongType;
                return false;
            }
            return remove(t);
        });
        if (wrongType > 0)
            engine::Log::Warning(GetType().shortName + ": " + std::to_string(wrongType) + " result(s) of another type than " +
                                 T::StaticType().shortName + " were left as they are");
    }
    // Every entry of 'except' removes what matches it; a non-empty 'expect' keeps only what matches one.
    template <typename T, typename E>
    void ExceptExpect(const std::vector<E>& except, const std::vector<E>& expect,
                      const std::function<bool(T*, const E&)>& matches) {
        for (const E& e : except) RemoveWhere<T>([&](T* t) { return matches(t, e); });
        if (expect.empty()) return;
        RemoveWhere<T>([&](T* t) {
            return std::none_of(expect.begin(), expect.end(), [&](const E& e) { return matches(t, e); });
        });
    }
    // The word lists skip empty entries when they exclude.
    static std::vector<std::string> NonEmpty(const std::vector<std::string>& words) {
        std::vector<std::string> out;
        for (const auto& w : words)
            if (!w.empty()) out.push_back(w);
        return out;
    }
    // The single/multi count rule: filters only when exactly one of the two is set.
    template <typename T>
    void CountFilter(bool single, bool multi, const std::function<int(T*)>& count) {
        if (single == multi) return;
        RemoveWhere<T>([&](T* t) { return single ? count(t) > 1 : count(t) <= 1; });
    }
};

// A marker a designer puts beside a selector; it filters nothing.
class SelectorEditorFlagCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorEditorFlagCondition)
};
