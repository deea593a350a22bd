#pragma once
// A fresh folder for one test's preferences, removed with everything in it when the test ends.

#include "engine/core/temp_folder.h"

class ScratchFolder : public engine::TempFolder {
public:
    ScratchFolder() : engine::TempFolder("prefs-test") {}
};
