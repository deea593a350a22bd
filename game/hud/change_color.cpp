#include "game/hud/change_color.h"

ENGINE_REGISTER_COMPONENT(ChangeColor, "ChangeColor", engine::Component, ENGINE_METHOD(ChangeColor, HitEffect),
                          ENGINE_METHOD(ChangeColor, ReSetEffect))

void ChangeColor::SetHurt(float v) { hurt = engine::Mathf::Clamp01(v); }
