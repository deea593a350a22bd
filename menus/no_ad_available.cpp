/*
 * A click opens an info dialog on this object with the shared no-video text.
 */
#include "menus/no_ad_available.h"

#include "menus/dialog.h"

ENGINE_REGISTER_COMPONENT(NoADAvailable, "NoADAvailable", engine::Component, ENGINE_METHOD(NoADAvailable, OnClick))

void NoADAvailable::OnClick() { Dialog::AddInfo(gameObject(), Dialog::kNoAdText, "", 0.2f, true, ""); }
