/*
 * Adds a name to a sound handler and gives that name up on clear, before the base class stops the
 * sound and leaves the category.
 */
#include "support/engine/NamedSoundHandler.h"

#include "platform/core/Run.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

NamedSoundHandler::NamedSoundHandler(std::string name, std::string sound, double startPosition,
                                     std::int32_t loopCount, double volume)
    : SoundHandler(std::move(sound), startPosition, loopCount, volume), _name(std::move(name)) {}

void NamedSoundHandler::clear() {
    // A newer handler registered under the same name keeps its entry.
    if (platform::Run::exists()) {
        // With no manager there is no name to give up, and the base clear below still runs.
        if (SoundManager* manager = platform::Run::current().find<SoundManager>()) {
            if (manager->getSoundByName(_name).get() == this) {
                manager->removeNamedSound(_name);
            }
        }
    }
    SoundHandler::clear();
}

}  // namespace velmorra
