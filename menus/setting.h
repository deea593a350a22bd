#pragma once
// The control-scheme page: three scheme buttons, each with its selection mark. Opening it shows
// (and stores) the stored scheme, 2 when none is; a choice made while a level runs applies to the
// running level at once.

#include "engine/core/core.h"
#include "engine/sprites/sprite_2d.h"

class Setting : public engine::Component {
    ENGINE_COMPONENT(Setting)
public:
    static constexpr const char* kCtrlKey = "Ctrl";

    engine::Handle<engine::Sprite2D> ctrl1;
    engine::Handle<engine::Sprite2D> ctrl2;
    engine::Handle<engine::Sprite2D> ctrl3;

    static Setting* GetInstance() { return _instance.Get(); }

    void SetCtrl1();  // tilt
    void SetCtrl2();  // joystick
    void SetCtrl3();  // buttons
    void FreshControlType();
    void OnCover();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Select(int stored, engine::Sprite2D* mark);

    static inline engine::Handle<Setting> _instance;
};
