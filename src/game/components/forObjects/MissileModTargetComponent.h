#pragma once

#include "game/components/forObjects/OnceOnHitComponent.h"

namespace velmorra {

/// "mis" on the missile challenge's target: the first rocket contact reaches the target, which blows
/// up and is taken away.
class MissileModTargetComponent final : public OnceOnHitComponent {
  protected:
    void act() override;
};

}  // namespace velmorra
