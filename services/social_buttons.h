#pragma once
// The buttons that open the publisher's Facebook and Twitter pages through the facade.

#include "engine/core/core.h"
#include "engine/ui/pointer_handlers.h"

class FaceBookButton : public engine::Component, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(FaceBookButton)
public:
    void OnPointerUp(engine::PointerEventData&) override { OpenFacebook(); }
    static void OpenFacebook();
};

class TwitterButton : public engine::Component, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(TwitterButton)
public:
    void OnPointerUp(engine::PointerEventData&) override { OpenTwitter(); }
    static void OpenTwitter();
};
