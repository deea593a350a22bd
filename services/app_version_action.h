#pragma once
// Runs actions once per app version; the key of each stays set for ever, so an action is never
// retried, also after it failed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

class AppVersionAction : public engine::Component {
    ENGINE_COMPONENT(AppVersionAction)
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }
        void CheckAndInvokeVersionAction() const;
        static void CheckAndInvoke(const std::vector<VersionAction>& list);
    };

    void Start() override;
    // The list is empty in this build.
    void SetVersionActions();
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}
};
