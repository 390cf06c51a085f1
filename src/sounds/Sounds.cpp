/*
 * Hands the shared `SoundManager` one named effect per call, always as `SFX`, and keeps no state
 * of its own.
 */
#include "sounds/Sounds.h"

#include "support/engine/SoundManager.h"

namespace velmorra {

void Sounds::buttonClick() {
    SoundManager::instance().add("ClickBtnSnd", SoundManager::SFX);
}
void Sounds::buyClick() {
    SoundManager::instance().add("BuySnd", SoundManager::SFX);
}
void Sounds::noMoneyBuyClick() {
    SoundManager::instance().add("NoMoneySnd", SoundManager::SFX);
}

}  // namespace velmorra
