#pragma once
// Takes one developer screenshot: the screenshot helper hides its objects, the panel stays out of
// the frame, and once the frame is drawn it is written under a name that is not taken yet.

#include <string>

#include "engine/core/core.h"

class DevCapture : public engine::Component {
    ENGINE_COMPONENT(DevCapture)
public:
    // Captures the next frame into 'folder' (the data folder when that cannot be written).
    static void Request(const std::string& folder);
    void Update() override;

    std::string folder;
    std::string writtenPath;  // once done

private:
    engine::Routine WriteAfterDrawing(std::string path);
    bool started_ = false;
};
