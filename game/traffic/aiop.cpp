/*
 * Destroys the component's whole game object from Awake, before Start.
 */
#include "game/traffic/aiop.h"

ENGINE_REGISTER_COMPONENT(AIOP, "AIOP", engine::Component)

void AIOP::Awake() { engine::Destroy(gameObject()); }

void AIOP::VisitFields(engine::FieldVisitor& v) { v.Field("sparent", sparent); }
