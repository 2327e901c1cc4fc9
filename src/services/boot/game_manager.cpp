/*
 * Asks the screen for 60 frames per second and keeps it awake, as soon as the component is
 * created.
 */
#include "services/boot/game_manager.h"

#include "engine/platform/screen.h"

namespace TW::Kessit {

REGISTER_TYPE(GameManager);

void GameManager::OnCreate() {
    constexpr int kFramesPerSecond = 60;
    Screen& screen = Service<Screen>();
    screen.SetTargetFrameRate(kFramesPerSecond);
    screen.SetKeepAwake(true);
}

}  // namespace TW::Kessit
