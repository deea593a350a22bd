#pragma once
// The criminal's mugshot card of the level intro: opens as a line, unfolds, and types its text.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"
#include "engine/sprites/text_mesh.h"

class Card : public engine::Component {
    ENGINE_COMPONENT(Card)
public:
    engine::Handle<engine::TextMesh> txt;
    engine::Handle<engine::Sprite2D> photos;
    std::vector<engine::Handle<engine::Sprite2D>> extraPhotos;

    void Show(const std::string& info, const std::string& photoname);
    // Also stops the opening and typing of a card still showing, so nothing reopens it.
    void Hide();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void StopTweens();
};
