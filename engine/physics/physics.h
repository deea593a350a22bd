#pragma once
// Queries against the physics scene and its global settings: gravity, the layer collision matrix
// and whether queries see triggers. Queries take a layer mask (bit n for layer n) and ignore
// disabled and inactive colliders. Everything here returns to its defaults between engine sessions.

#include <limits>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

class Physics {
public:
    static constexpr unsigned int IgnoreRaycastLayer = 1u << 2;
    static constexpr unsigned int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr unsigned int AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(Vector3 g);  // default (0, -9.81, 0)
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);  // default true

    // The nearest hit along the ray within maxDistance. Rays that start inside a shape miss it.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        unsigned int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        unsigned int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        unsigned int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              unsigned int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit on the segment from start to end.
    static bool Linecast(Vector3 start, Vector3 end, unsigned int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, unsigned int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; the hit's distance is how far the sphere's centre travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, unsigned int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders whose shapes touch the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, unsigned int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Layer collision matrix: ignored pairs neither touch nor trigger. Every pair collides by default.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
