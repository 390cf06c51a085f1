/*
 * Sends a renderer's movie clip to its "off" label and, if a callback is given, ties it to the
 * clip's COMPLETE event.
 */
#include "game/components/forObjects/OffClip.h"

#include <utility>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"

namespace velmorra {

namespace {

constexpr const char* kOffLabel = "off";
// Its address, not its value, tags the listener, and that address is the same for every call.
const char kDoneTag = 0;

}  // namespace

bool playOff(const platform::Entity& entity, std::string_view renderer,
             const std::shared_ptr<platform::Component>& owner, std::function<void()> done) {
    const auto render = entity.component<platform::DisplayObjectRenderer>(renderer);
    const auto clip =
        render ? std::dynamic_pointer_cast<platform::MovieClip>(render->displayObject()) : nullptr;
    if (!clip) {
        return false;
    }
    if (done) {
        // Added before playback starts, so a completion signalled during gotoAndPlay() is heard
        // too.
        clip->addEventListener(platform::Event::COMPLETE, owner, &kDoneTag,
                               [done = std::move(done)](platform::Event&) { done(); });
    }
    clip->gotoAndPlay(kOffLabel);
    return true;
}

}  // namespace velmorra
