#pragma once

#include "platform/entity/Component.h"

namespace velmorra {

/// "paralax" on a background or decor entity: each tick moves the entity's picture ("Img") against the
/// scene position by a share of it per axis, which gives the layer its depth. 1 keeps the layer fixed in
/// the view, 0 moves it with the world.
class ParalaxMovementComponent : public platform::TickedComponent {
  public:
    explicit ParalaxMovementComponent(double modX = 1, double modY = 1) : _modX(modX), _modY(modY) {}
    void onTick(double tickSeconds) override;

    double _modX;
    double _modY;
};

}  // namespace velmorra
