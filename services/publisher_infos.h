/*
 * Holds the publisher's contact strings as public fields, all empty by default. PublisherPageUrl
 * builds the store link from them on each call, so a changed field takes effect at the next press.
 */
#pragma once
// The publisher's store page and social links, set on the facade's template.

#include <string>

#include "engine/core/core.h"

class PublisherInfos : public engine::Component {
    ENGINE_COMPONENT(PublisherInfos)
public:
    std::string publisherSupportEmail;
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    std::string PublisherPageUrl() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();

    void VisitFields(engine::FieldVisitor& v) override;
};
