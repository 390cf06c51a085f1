/*
 * Stacks achievement pop-ups under one another and passes on, with a sound, only achievements read
 * from a table row whose bonus is not zero.
 */
#include "info/achievements/MyAchMessanger.h"

#include "info/achievements/XMLAchievement.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

MyAchMessanger::MyAchMessanger() {
    setDisplayType(TY_UNDER);
}

void MyAchMessanger::createAchMessage(Achievement& achievement) {
    const auto* read = dynamic_cast<const XMLAchievement*>(&achievement);
    // The cast gives null for an achievement of another type, which is dropped just like one
    // without a bonus.
    if (read == nullptr || read->bonus() == 0.0) {
        return;
    }
    AchMessenger::createAchMessage(achievement);
    SoundManager::instance().add(kSound, SoundManager::SFX);
}

}  // namespace velmorra
