#pragma once
// The level select's target card: the chosen level's criminal and its reward, replayed on each choice.

#include <string>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"

class TargetPaper : public engine::Component {
    ENGINE_COMPONENT(TargetPaper)
public:
    static constexpr const char* kTweenName = "TargetPaper";

    engine::Handle<engine::Sprite2D> photo;
    engine::Handle<engine::TextMesh> money;

    void ResetPhoto(const std::string& photoname, int earnmoney);
    void VisitFields(engine::FieldVisitor& v) override;
};
