#include "promotion/views/promot_moregames.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotMoregames, "PromotSystem.PromotMoregames", engine::Component,
                          ENGINE_METHOD(PromotMoregames, Close))

}  // namespace PromotSystem
