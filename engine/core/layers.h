#pragma once
// Layer names (0 to 31) and masks. The names come from the project settings file.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // empty when unnamed
    static void SetName(int layer, std::string name);
    static void ResetToDefaults();
};

struct LayerMask {
    unsigned int value = 0;
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask Everything() { return {0xffffffffu}; }
    // Every layer from 0 to 31 counts, layer 31 included.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
};

}  // namespace engine
