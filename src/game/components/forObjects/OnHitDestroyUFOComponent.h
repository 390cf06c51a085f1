#pragma once

#include "game/components/forObjects/OnceOnHitComponent.h"

namespace velmorra {

/// "onHitDestr" on a UFO while the rocket carries a part with the "ufo" stat: the first rocket contact
/// blows the UFO up and has the destroyer take it away later in the same tick.
class OnHitDestroyUFOComponent final : public OnceOnHitComponent {
  protected:
    void act() override;
};

}  // namespace velmorra
