/*
 * Numbers objects from 1 upwards and clears the shared liveness record on destruction, so
 * remaining handles read null.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::int64_t g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++), liveness_(std::make_shared<Liveness>()) {
    liveness_->object = this;
}

Object::~Object() { liveness_->object = nullptr; }

}  // namespace engine
