#pragma once

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// Stops the sideways drift of whatever touches the ground ("objstop" on "Ground"): the body that
/// carries a drift component "hmove" loses it.
class ObjectStoppintComponent final : public ContactHandlerComponent {
  protected:
    void onCollision(const platform::CollisionEvent& event) override;
};

}  // namespace velmorra
