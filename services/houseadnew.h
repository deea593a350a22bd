#pragma once
// The web house-ad banner: one request to the house-ad server gives a click link and a picture
// link; the picture is shown in the banner's image once the facade refreshes it (FreashData),
// and a click asks the server for the final link and opens it. It starts hidden and stays
// transparent when anything on the way fails.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "services/sdk_component.h"

class houseadnew : public SDKComponent {
    ENGINE_COMPONENT(houseadnew)
public:
    static constexpr int kWidth = 300, kHeight = 250;
    static constexpr const char* kSeparator = "-vg-";

    std::string bannerid;
    std::string banneridIos;
    std::shared_ptr<engine::Texture> bannerimg;
    std::string bannerurl;
    float showChangce = 1;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    houseadnew();
    void Awake() override;
    void OnDestroy() override;
    void FreashData() override;
    void OnClick();
    void VisitFields(engine::FieldVisitor& v) override;

    std::string RequestUrl() const;
    // The reply's parts between separators.
    static std::vector<std::string> SplitReply(const std::string& reply);
    // Only web and store links are opened.
    static bool IsOpenableLink(const std::string& link);

private:
    engine::Routine Load();
    engine::Routine Click();
};
