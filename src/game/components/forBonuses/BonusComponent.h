#pragma once

#include <cstdint>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class EntityEvent;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// "bonus" on a pick-up: drifts towards the rocket while it is within the magnet's reach, and pays its
/// reward at the rocket's first touch. Paying removes the component, which ends both the drift and the
/// listening at once, so a pick-up pays once however many rocket shapes reach it in the same step; the
/// entity itself waits for the flight's destroyer.
///
/// It ticks only when it is registered while the rocket has a magnet. The magnet is set as the rocket
/// is built, before the flight makes any pick-up, so a pick-up of a rocket without one, which could
/// never be pulled, costs no tick.
class BonusComponent : public platform::TickedComponent {
  public:
    /// The rocket's pull on every pick-up, set when the rocket is built; both 0 for a rocket without one.
    struct Magnet {
        /// World px; a pick-up nearer than this is pulled.
        double radius = 0.0;
        /// px per tick.
        double power = 0.0;
    };
    /// The values of the last rocket built; they last for the run.
    static Magnet& magnet();

    void onTick(double tickSeconds) override;
    /// Heard for every contact point on the pick-up; only contacts with a rocket part pay.
    void onCollision(const platform::EntityEvent& event);

  protected:
    void onAdd() override;
    void onRemove() override;

    /// The reward, once, inside the physics step: it must change no body.
    virtual void activate() {}
    /// Queues the pick-up for the destroyer and removes this component.
    void destroyThis();

    static void playEffect(const char* sound);
    static void count(const char* variable, double value = 1.0);

  private:
    platform::Ticked* asTicked() override;

    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
