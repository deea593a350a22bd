#pragma once
// The few shaders materials name, as what the drawing needs to know of them.

#include <string_view>

namespace engine {

struct Shader {
    enum class Blend { Opaque, Alpha, Additive };
    const char* name;
    bool lit;
    Blend blend;
    int defaultQueue;  // 2000 opaque geometry, 3000 transparent
    int imagePasses = 0;  // passes of a full-screen image effect; 0 for a shader of scene geometry

    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
    static const Shader& Standard();
};

}  // namespace engine
