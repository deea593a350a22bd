/*
 * Asks for the music only when it is silent, so a running track is not restarted.
 */
#include "menus/play_music.h"

#include "app/main_store.h"
#include "engine/audio/audio_controller.h"

ENGINE_REGISTER_COMPONENT(PlayMusic, "PlayMusic", engine::Component)

void PlayMusic::Start() {
    if (!engine::AudioController::IsPlaying("music")) Main::Sington()->PlayMusic("music");
}
