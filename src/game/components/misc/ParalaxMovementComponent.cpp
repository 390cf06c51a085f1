/*
 * Places the sibling picture each tick at the negated scene position times a factor per axis:
 * scene x -200 with factor 0.5 gives x 100.
 */
#include "game/components/misc/ParalaxMovementComponent.h"

#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Scene.h"

namespace velmorra {

void ParalaxMovementComponent::onTick(double) {
    const auto scene = platform::Scene::current();
    const auto picture = _picture.get(*this);
    if (!scene || !picture) {
        return;
    }
    const platform::Point p = scene->position();
    picture->setPosition({-p.x * _modX, -p.y * _modY});
}

}  // namespace velmorra
