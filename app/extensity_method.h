#pragma once
// Small helpers over scene objects: list clean-up and sorting, component search by type name, a
// layer-mask test, a checked destroy and digit grouping of number texts.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"

namespace ExtensityMethodLibrary {

class ExtensityMethod {
public:
    // Removes, in order, every entry whose object is gone.
    template <typename T>
    static void ClearNullItem(std::vector<engine::Handle<T>>& list) {
        std::erase_if(list, [](const engine::Handle<T>& h) { return !h; });
    }

    // By object name, letters compared without case first (lowercase before uppercase on a tie);
    // descending when 'decrease'. Empty entries go last either way.
    template <typename T>
    static void SortByName(std::vector<engine::Handle<T>>& list, bool decrease) {
        SortByNameOf(list, decrease, [](const engine::Handle<T>& h) { return h.Get(); });
    }
    template <typename T>
    static void SortByName(std::vector<T*>& list, bool decrease) {
        SortByNameOf(list, decrease, [](T* p) { return p; });
    }

    // Components of the type (registered name, full or short) under 'root', in pre-order; inactive
    // objects and their subtrees are skipped unless 'includeInactive'.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root, std::string_view typeName,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::GameObject* root, std::string_view targetTypeName,
                                                     bool includeInactive);

    // Layer 31 counts like any other.
    static bool IsInLayerMask(const engine::GameObject* obj, engine::LayerMask layerMask);

    // At the end of the frame; a missing target is only logged.
    static void DestroyObject(engine::Object* targetObject);
    static void DestroyObject(const engine::HandleBase& targetObject) { DestroyObject(targetObject.GetObject()); }

    // Puts the separator between groups of 'targetSeparatedCount' characters of the integer part,
    // counted from the decimal point leftwards; a leading sign is not counted. A group size below
    // 1 gives the text back unchanged.
    static std::string ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                         const std::string& targetSeparatedString);

    // The order SortByName uses: negative, zero or positive.
    static int CompareNames(std::string_view a, std::string_view b);

private:
    static const std::string& NameOf(const engine::GameObject* o) { return o->name(); }
    static const std::string& NameOf(const engine::Component* c) { return c->name(); }

    template <typename List, typename Get>
    static void SortByNameOf(List& list, bool decrease, Get get) {
        std::stable_sort(list.begin(), list.end(), [&](const auto& x, const auto& y) {
            const auto* a = get(x);
            const auto* b = get(y);
            if (!a || !b) return a && !b;
            int order = CompareNames(NameOf(a), NameOf(b));
            return decrease ? order > 0 : order < 0;
        });
    }
};

}  // namespace ExtensityMethodLibrary
