#pragma once
// A light. The lit shaders use the brightest enabled directional light, or a default sun when the
// scene has none; other kinds are kept as data.

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    enum class Type { Spot, Directional, Point };

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }

    // The light the scene is drawn with: direction the light travels, colour times intensity.
    struct Sun {
        Vector3 direction;
        Color color;
    };
    static Sun CurrentSun();

    void VisitFields(FieldVisitor& v) override;

private:
    Type type_ = Type::Directional;
    Color color_{1, 0.96f, 0.84f, 1};
    float intensity_ = 1;
};

}  // namespace engine
