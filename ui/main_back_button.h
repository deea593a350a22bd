#pragma once
// The back button: restores the cached panels when the stack is empty, else pops the top, else
// changes to its back scene; clicks closer together than a real-time interval are ignored. It can
// hide itself (and show stand-ins) while there is nothing to go back to.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/event.h"

namespace engine {
class Button;
}

namespace Lumisk::Widget {

class MainBackButton : public engine::Component {
    ENGINE_COMPONENT(MainBackButton)
public:
    engine::Handle<engine::Button> backButton;
    std::string backSceneName;
    float clickMinInterval = 1;  // real seconds
    float lastClickTime = -1;
    bool checkifNeedItem = false;
    std::vector<engine::Handle<engine::GameObject>> conflitItems;

    static bool NeedBackButton(const std::string& backSceneName);
    void OnBackClick();
    // False only when there was nothing to go back to (an empty stack, no cache, no scene).
    static bool OnBackAction(const engine::Component* aSender, const std::string& backSceneName);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Event<>::Id listener_ = 0;
};

}  // namespace Lumisk::Widget
