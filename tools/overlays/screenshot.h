#pragma once
// Hides chosen objects for one frame while a capture is taken, and names the capture files: the
// scene's name and the local time, in the folder the last capture went to.

#include <string>
#include <vector>

#include "engine/core/core.h"

class Screenshot : public engine::Component {
    ENGINE_COMPONENT(Screenshot)
public:
    static inline engine::Handle<Screenshot> instance;
    std::vector<engine::Handle<engine::GameObject>> disableGameObject;
    std::vector<int> disableGameObjectPreState;  // 1: was active

    void Reset() override { Init(); }
    void Start() override;
    void Init();
    // Hides the listed objects until the end of this frame's rendering.
    void GetScreenShot();

    static std::string FolderSeparatedStr();
    static std::string GetFileName();
    static std::string GetSceneName();
    // The "Location" preference, or the data path when there is none.
    static std::string GetPreFileLocation();
    static void SaveFileLocationHistroy(const std::string& targetLocation);
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine HideForOneFrame();
};
