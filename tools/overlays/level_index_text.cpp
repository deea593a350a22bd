/*
 * Rewrites a UI text each frame from a format string and the level number held by the Main
 * singleton.
 */
#include "tools/overlays/level_index_text.h"

#include "app/main_store.h"
#include "engine/core/format.h"

using namespace engine;

void LevelIndexText::Update() {
    // An empty format leaves the text as it is instead of blanking it.
    if (infoFormat.empty()) return;
    Text* t = infoText.Get();
    Main* main = Main::Sington();
    if (!t || !main) return;
    // With the default format, level 7 reads "NowLevel:7".
    t->SetText(Format(infoFormat, main->nowLevel));
}

ENGINE_REGISTER_COMPONENT(LevelIndexText, "LevelIndexText", engine::Component)
