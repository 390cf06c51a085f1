/*
 * Turns a gust's signed power into the rotation and frame of one arrow clip. The static calls look
 * the component up on the rocket and change only visibility, so the arrow keeps the direction and
 * frame that updateWind last gave it.
 */
#include "game/components/misc/WindArrowsComponent.h"

#include <cmath>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

namespace {
/// Frames of the arrow per unit of gust power.
constexpr double kFramesPerPower = 10;
constexpr double kAgainstDegrees = 180;
}  // namespace

WindArrowsComponent::WindArrowsComponent() {
    _arrow = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("img.arrows.WindArrowImg"));
    // A missing asset, or one that is not a movie clip, gives an empty clip, so _arrow is not null
    // in the methods below.
    if (!_arrow) {
        _arrow = std::make_shared<platform::MovieClip>();
    }
    _arrow->gotoAndStop(1);
    _arrow->setVisible(false);
    container()->addChild(_arrow);
}

void WindArrowsComponent::show() {
    if (auto wind = platform::lookup<WindArrowsComponent>("Rocket", "windAr")) {
        wind->showArrow();
    }
}

void WindArrowsComponent::hide() {
    if (auto wind = platform::lookup<WindArrowsComponent>("Rocket", "windAr")) {
        wind->hideArrow();
    }
}

void WindArrowsComponent::showArrow() {
    _arrow->setVisible(true);
}

void WindArrowsComponent::hideArrow() {
    _arrow->setVisible(false);
}

void WindArrowsComponent::updateWind(double power) {
    if (power == 0) {
        hideArrow();
        return;
    }
    showArrow();
    _arrow->setRotation(power > 0 ? 0 : kAgainstDegrees);
    // The sign is already in the rotation, so only the size counts here. Frames start at 1: power
    // 0.35 gives 3.5, cut to 3, so frame 4, and anything under 0.1 shows frame 1.
    _arrow->gotoAndStop(static_cast<int>(std::fabs(power) * kFramesPerPower) + 1);
}

}  // namespace velmorra
