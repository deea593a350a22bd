/*
 * Wires the sibling button's click to OpenApplication, which passes the stored url through
 * Rewritten and hands the result to the device bridge; the store host is looked up anew for each
 * link that needs it.
 */
#include "services/open_app.h"

#include "engine/runtime/application.h"
#include "engine/ui/button.h"
#include "sdk/device/device_bridge.h"
#include "sdk/device/device_settings.h"

ENGINE_REGISTER_COMPONENT(OpenApp, "OpenApp", engine::Component, ENGINE_METHOD(OpenApp, OpenApplication))

void OpenApp::VisitFields(engine::FieldVisitor& v) { v.Field("url", url); }

void OpenApp::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("OpenApp on '" + name() + "': no Button on its object; the link cannot be clicked");
        return;
    }
    button->onClick().Add(this, [this] { OpenApplication(); });
}

std::string OpenApp::Rewritten(const std::string& url) {
    if (url.starts_with("market")) return url;
    const std::string host = sdk::device::DeviceSettings::Effective(engine::Application::persistentDataPath()).androidStoreHost;
    const std::string prefix = "https://" + host + "/store/apps/";
    return url.starts_with(prefix) ? "market://" + url.substr(prefix.size()) : url;
}

void OpenApp::OpenApplication() { sdk::device::DeviceBridge::OpenLink(Rewritten(url)); }
