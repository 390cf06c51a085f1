/*
 * Hands the base class an empty Sprite to start with and casts whatever it holds on each call, so
 * no second pointer has to be kept in step.
 */
#include "game/components/misc/DisplayContainerRenderer.h"

#include "platform/display/Sprite.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

DisplayContainerRenderer::DisplayContainerRenderer()
    : platform::DisplayObjectRenderer(std::make_shared<platform::Sprite>()) {}

std::shared_ptr<platform::DisplayObjectContainer> DisplayContainerRenderer::container() const {
    // An empty pointer casts to null too, and logs the same warning.
    auto held = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(displayObject());
    if (!held) {
        Zylo::log("WARNING: the renderer's display object is not a container");
    }
    return held;
}

void DisplayContainerRenderer::setContainer(std::shared_ptr<platform::DisplayObjectContainer> container) {
    setDisplayObject(std::move(container));
}

}  // namespace velmorra
