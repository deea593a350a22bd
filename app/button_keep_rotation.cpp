/*
 * Overwrites the world rotation with identity on each Update.
 */
#include "app/button_keep_rotation.h"

ENGINE_REGISTER_COMPONENT(ButtonKeepRotation, "ButtonKeepRotation", engine::Component)

void ButtonKeepRotation::Update() { transform()->SetRotation(engine::Quaternion::Identity()); }
