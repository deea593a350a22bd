#pragma once
// The data of designer scripts that run outside the game (a level painter, a text filler, batch
// template saving): kept in the scenes so those scripts find it; no behaviour of their own.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

class BraskPaint : public engine::Component {
    ENGINE_COMPONENT(BraskPaint)
public:
    bool paintting = false;
    bool issnap = false;
    float xsnap = 1;
    float zsnap = 1;
    engine::Handle<engine::GameObject> paint;
    int paintlay = 0;
    engine::Handle<engine::AudioSource> addSound;
    engine::Handle<engine::AudioSource> changeSound;
    engine::Handle<engine::GameObject> paintview;
    engine::Vector3 resetScale;
    engine::Quaternion resetRotation;
    engine::Handle<engine::GameObject> group;
    std::vector<engine::Handle<engine::GameObject>> groupitems;
    void VisitFields(engine::FieldVisitor& v) override;
};

class DataFillHelper : public engine::Component {
    ENGINE_COMPONENT(DataFillHelper)
public:
    std::string sourceText;
    std::string resultText;
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("sourceText", sourceText);
        v.Field("resultText", resultText);
    }
};

class MultipleSavePrefab : public engine::Component {
    ENGINE_COMPONENT(MultipleSavePrefab)
public:
    std::vector<engine::Handle<engine::GameObject>> targetObjects;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("targetObjects", targetObjects); }
};

class MultiplePrefabsManager : public engine::Component {
    ENGINE_COMPONENT(MultiplePrefabsManager)
};

class DemoScript2 : public engine::Component {
    ENGINE_COMPONENT(DemoScript2)
};
