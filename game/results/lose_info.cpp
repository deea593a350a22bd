#include "game/results/lose_info.h"

ENGINE_REGISTER_COMPONENT(LoseInfo, "LoseInfo", engine::Component, ENGINE_METHOD(LoseInfo, Show))

void LoseInfo::Show() {
    shown = true;
    engine::Log::Info(std::string("LoseInfo: ") + kCaption);
}
