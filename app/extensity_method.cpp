/*
 * Static helpers that keep no state between calls. Both component searches share one recursive
 * walk, Collect, after the same argument check, and differ only in whether the walk stops at the
 * first hit. CompareNames supplies the order for the sorting templates in the header. Bad
 * arguments are logged and answered with a harmless result, such as an empty list, null, false or
 * the unchanged text.
 */
#include "app/extensity_method.h"

#include <cctype>

#include "engine/runtime/application.h"

namespace ExtensityMethodLibrary {

namespace {
// Visits a node before its children and takes at most one component from each object. An inactive
// node ends the walk for its whole subtree when inactive ones are excluded.
void Collect(engine::GameObject* node, std::string_view typeName, bool includeInactive, bool firstOnly,
             std::vector<engine::Component*>& out) {
    if (!includeInactive && !node->activeInHierarchy()) return;
    if (engine::Component* c = node->GetComponent(typeName)) {
        out.push_back(c);
        if (firstOnly) return;
    }
    for (std::size_t i = 0, n = node->ChildCount(); i < n; ++i) {
        Collect(node->ChildAt(i), typeName, includeInactive, firstOnly, out);
        // With firstOnly set, 'out' can only be filled by the child just searched, so a non-empty
        // list means the search is over.
        if (firstOnly && !out.empty()) return;
    }
}

// Shared checks of the two searches; false when there is nothing to search.
bool SearchUsable(const engine::GameObject* root, std::string_view typeName) {
    if (typeName.empty()) {
        engine::Log::Error(std::string(typeName) + "is NUll");
        return false;
    }
    if (!root) {
        engine::Log::Error("GetComponentsInChildren: no root object to search for " + std::string(typeName));
        return false;
    }
    return true;
}
}  // namespace

std::vector<engine::Component*> ExtensityMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                         std::string_view typeName,
                                                                         bool includeInactive) {
    std::vector<engine::Component*> out;
    if (SearchUsable(root, typeName)) Collect(root, typeName, includeInactive, false, out);
    return out;
}

engine::Component* ExtensityMethod::GetComponentInChildren(engine::GameObject* root,
                                                           std::string_view targetTypeName, bool includeInactive) {
    std::vector<engine::Component*> out;
    if (SearchUsable(root, targetTypeName)) Collect(root, targetTypeName, includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

bool ExtensityMethod::IsInLayerMask(const engine::GameObject* obj, engine::LayerMask layerMask) {
    if (!obj) {
        engine::Log::Error("IsInLayerMask: no object given");
        return false;
    }
    return layerMask.Contains(obj->layer());
}

void ExtensityMethod::DestroyObject(engine::Object* targetObject) {
    // An object whose liveness token is already empty is treated like a null pointer.
    if (!targetObject || !targetObject->LivenessToken()->object) {
        engine::Log::Error("Destroy Target Object is NULL");
        return;
    }
    // A scene being edited has no end of frame to wait for.
    if (!engine::Application::isPlaying())
        engine::DestroyImmediate(targetObject);
    else
        engine::Destroy(targetObject);
}

std::string ExtensityMethod::ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                               const std::string& targetSeparatedString) {
    if (targetSeparatedCount < 1) {
        engine::Log::Warning("ToSeparatedNumber: group size " + std::to_string(targetSeparatedCount) +
                             " is below 1; \"" + targetString + "\" is left as it is");
        return targetString;
    }
    // Without a point the whole text counts as the integer part; digits after the last point are
    // never grouped.
    std::size_t point = targetString.rfind('.');
    std::size_t end = point == std::string::npos ? targetString.size() : point;
    std::size_t start = !targetString.empty() && (targetString[0] == '-' || targetString[0] == '+') ? 1 : 0;
    std::string result = targetString;
    const auto group = static_cast<std::size_t>(targetSeparatedCount);
    // Inserting from the right keeps the positions to the left valid.
    std::size_t count = 0;
    // For "-1234567.89" with groups of 3 and a comma, the inserts fall at positions 5 and then 2,
    // giving "-1,234,567.89". The test against 'start' stops a separator from landing before the
    // first digit, so "123" stays "123".
    for (std::size_t i = end; i > start; --i) {
        ++count;
        std::size_t position = i - 1;
        if (count % group == 0 && position > start) result.insert(position, targetSeparatedString);
    }
    return result;
}

// Compares letters without case, then length, then case: "car" comes before "Car", and both before
// "cars". Digits are compared as characters, so "car10" comes before "car2".
int ExtensityMethod::CompareNames(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast is needed because tolower is undefined for negative char values other than EOF.
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: lowercase first, at the first place where the case differs.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    // Reached only for identical texts; the stable sort then leaves such entries in their existing
    // order.
    return 0;
}

}  // namespace ExtensityMethodLibrary
