#pragma once
// A button that opens a store link: a web store page of an app opens as its market:// form.

#include <string>

#include "engine/core/core.h"

class OpenApp : public engine::Component {
    ENGINE_COMPONENT(OpenApp)
public:
    std::string url;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OpenApplication();
    // The link as it is opened.
    static std::string Rewritten(const std::string& url);
};
