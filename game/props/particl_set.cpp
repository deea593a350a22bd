/*
 * Applies sortingOrder once, in Start, so changing the field afterwards does not reach the
 * renderer; without a renderer it only logs an error.
 */
#include "game/props/particl_set.h"

#include "engine/render/renderer.h"

ENGINE_REGISTER_COMPONENT(ParticlSet, "ParticlSet", engine::Component)

void ParticlSet::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->SetSortingOrder(sortingOrder);
    else
        engine::Log::Error("ParticlSet on \"" + name() + "\": no renderer");
}

void ParticlSet::VisitFields(engine::FieldVisitor& v) { v.Field("sortingOrder", sortingOrder); }
