#include "services/rateme_level_handler.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/runtime/engine_loop.h"

namespace {
RatemeLevelHandler*& Instance() {
    static RatemeLevelHandler* instance = nullptr;
    return instance;
}

[[maybe_unused]] const int kForgetOnShutdown =
    engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown, [](const engine::EngineLoop::HookContext&) {
        delete Instance();
        Instance() = nullptr;
    });
}  // namespace

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (!Instance()) Instance() = new RatemeLevelHandler();
    return Instance();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> onClose) {
    if (!nowLevelIds_.insert(levelId).second) engine::Log::Info(" Already have target ID : " + levelId);
    if (onClose) engine::Guarded("RatemeLevelHandler.CompleteLevel", nullptr, onClose);
}
