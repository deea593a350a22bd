/*
 * Keeps one table of 32 layer names, shared by the whole program, and looks names up in both
 * directions. Masks are built from names through the same table.
 */
#include "engine/core/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer. If two
    // layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!n[static_cast<std::size_t>(i)].empty() && n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layers: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::ResetToDefaults() {
    auto& n = Names();
    for (auto& s : n) s.clear();
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto name : names) {
        int l = Layers::NameToLayer(name);
        // Unknown names add no bit. With the default names, "Default" and "UI" set bits 0 and 5,
        // giving 33.
        if (l >= 0) m.value |= 1u << l;
    }
    return m;
}

}  // namespace engine
