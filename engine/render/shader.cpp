#include "engine/render/shader.h"

#include <array>

namespace engine {
namespace {
using Blend = Shader::Blend;
// Names a scene or material file may use, each with how it draws.
constexpr std::array kShaders{
    Shader{"Standard", true, Blend::Opaque, 2000},
    Shader{"Diffuse", true, Blend::Opaque, 2000},
    Shader{"Legacy Shaders/Diffuse", true, Blend::Opaque, 2000},
    Shader{"Mobile/Diffuse", true, Blend::Opaque, 2000},
    Shader{"Vertex Colors", true, Blend::Opaque, 2000},
    Shader{"Unlit/Texture", false, Blend::Opaque, 2000},
    Shader{"Unlit/Color", false, Blend::Opaque, 2000},
    Shader{"Unlit/Transparent", false, Blend::Alpha, 3000},
    Shader{"Sprites/Default", false, Blend::Alpha, 3000},
    Shader{"GUI/Text Shader", false, Blend::Alpha, 3000},
    Shader{"Particles/Alpha Blended", false, Blend::Alpha, 3000},
    Shader{"Particles/Additive", false, Blend::Additive, 3000},
    // Full-screen image effects: colour fringes, a vintage tint with its vignette, depth of field.
    Shader{"Custom/AdvancedCA", false, Blend::Opaque, 2000, 1},
    Shader{"Custom/Vintage", false, Blend::Opaque, 2000, 1},
    Shader{"Hidden/DepthOfField", false, Blend::Opaque, 2000, 1},
};
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : kShaders)
        if (name == s.name) return &s;
    return nullptr;
}

const Shader& Shader::Standard() { return kShaders[0]; }

}  // namespace engine
