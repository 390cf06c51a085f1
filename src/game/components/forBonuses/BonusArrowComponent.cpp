/*
 * Measures each frame how far the marker lies beyond a line just inside the view's right edge,
 * then hides the pointer or sets it on that line.
 */
#include "game/components/forBonuses/BonusArrowComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Scene.h"

namespace velmorra {

void BonusArrowComponent::onFrame(double frameSeconds) {
    DisplayContainerRenderer::onFrame(frameSeconds);
    const auto shown = scene();
    if (!arrow || !shown) {
        return;
    }
    const double zoom = shown->zoom();
    // The view's right edge in world px: the centre is minus the scene position.
    const double rightEdge = -shown->position().x + shown->view().size.x * 0.5 / zoom;
    // Dividing by the zoom keeps the inset constant on screen: at zoom 0.5 it is 88 world px.
    const double x = rightEdge - position().x - EDGE_INSET / zoom;
    arrow->setX(x);
    if (x >= 0.0) {
        arrow->setVisible(false);
        return;
    }
    arrow->setVisible(true);
    // At x = -100 this gives floor(2.5) = 2; nearer than 40 px it gives 0, raised to frame 1.
    arrow->gotoAndStop(std::max(1, platform::toInt32(std::floor(FRAMES_PER_1000_PX * std::abs(x) / 1000.0))));
}

}  // namespace velmorra
