/*
 * Keeps three switches in one `Flags` object owned by the current run, shared by the getters and
 * setters; nothing is saved here.
 */
#include "settings/GameSettings.h"

#include "platform/core/Run.h"

namespace velmorra {
namespace {

struct Flags {
    bool particlesOn = true;
    bool mouseControll = false;
    bool isMusicMuted = false;
};

// Looked up at each call rather than cached, so a new run starts from the defaults above.
Flags& flags() {
    return platform::Run::current().single<Flags>();
}

}  // namespace

bool GameSettings::particlesOn() {
    return flags().particlesOn;
}
void GameSettings::setParticlesOn(bool on) {
    flags().particlesOn = on;
}
bool GameSettings::mouseControll() {
    return flags().mouseControll;
}
void GameSettings::setMouseControll(bool on) {
    flags().mouseControll = on;
}
bool GameSettings::isMusicMuted() {
    return flags().isMusicMuted;
}
void GameSettings::setMusicMuted(bool muted) {
    flags().isMusicMuted = muted;
}

}  // namespace velmorra
