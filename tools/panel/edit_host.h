#pragma once
// A scene or template file open for editing in the window: edit mode, the developer panel on the
// file's objects, and a view camera that looks around while the right mouse button is held.

#include <memory>
#include <string>

#include "engine/editor/scene_document.h"

class EditHost {
public:
    // Null, with 'error' set, when the file cannot be read or 'select' names no object in it.
    static std::unique_ptr<EditHost> Open(const std::string& file, const std::string& select, std::string* error);
    ~EditHost();

private:
    EditHost() = default;
    std::unique_ptr<engine::SceneDocument> document_;
    int hook_ = 0;
};
