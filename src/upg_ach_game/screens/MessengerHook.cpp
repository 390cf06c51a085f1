/*
 * Connects achievements to a window's message area: openMessenger registers a callback that passes
 * each reached achievement to the messenger, and closeMessenger detaches the display and drops the
 * caller's reference.
 */
#include "upg_ach_game/screens/MessengerHook.h"

#include "platform/display/MovieClip.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/player/AchMessenger.h"
#include "upg_ach_game/player/AchievementManager.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

std::shared_ptr<AchMessenger> openMessenger(const std::shared_ptr<platform::MovieClip>& window) {
    auto holder = window ? window->child<platform::DisplayObjectContainer>("achMessengerHolder") : nullptr;
    if (!holder) {
        return nullptr;
    }
    std::shared_ptr<AchMessenger> messenger = Zylo::constructor().messenger();
    holder->removeChildren();
    messenger->addParent(*holder);
    // The callback holds only a weak pointer, so it does not keep the messenger alive, and it does
    // nothing once the messenger is gone.
    std::weak_ptr<AchMessenger> weak = messenger;
    Zylo::playerInfo()->ach->activateCallback([weak](Achievement& achievement) {
        if (auto alive = weak.lock()) {
            alive->createAchMessage(achievement);
        }
    });
    return messenger;
}

void closeMessenger(std::shared_ptr<AchMessenger>& messenger) {
    if (messenger) {
        messenger->removeParent();
        messenger.reset();
    }
}

}  // namespace velmorra
