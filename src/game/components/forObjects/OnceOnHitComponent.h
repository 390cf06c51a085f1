#pragma once

#include "game/components/forRocket/ContactHandlerComponent.h"

namespace velmorra {

/// A contact handler that acts at its first contact with a rocket part and then takes itself off its
/// entity, so that several contact points in one step still make it act once.
class OnceOnHitComponent : public ContactHandlerComponent {
  protected:
    void onCollision(const platform::CollisionEvent& event) final;
    /// What the first rocket contact does; runs inside the physics step, so it changes no body.
    virtual void act() = 0;
};

}  // namespace velmorra
