#pragma once
// A scene that wants an ad banner carries one: while enabled the paid banner is loaded and shown
// with its options; where the server switches paid banners off, or the component asks for it,
// the promotion banner takes the paid banner's place.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"
#include "services/banner_show_options.h"
#include "services/sdk_component.h"

class SDKBannerAdComponent : public SDKComponent {
    ENGINE_COMPONENT(SDKBannerAdComponent)
public:
    enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;
    static inline bool hasInitAdBanner = false;

    bool isBannerAdReadyFlag() const;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void FreashData() override;

    void LoadBannerAd();
    void CloseBanner();
};

template <>
struct engine::EnumInfo<SDKBannerAdComponent::PromotBannerOption> {
    using O = SDKBannerAdComponent::PromotBannerOption;
    static constexpr std::string_view name = "PromotBannerOption";
    static constexpr std::array<std::pair<O, std::string_view>, 2> members{
        {{O::None, "None"}, {O::ForcePromotBanner, "ForcePromotBanner"}}};
};
