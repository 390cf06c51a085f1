#pragma once

#include "platform/display/Event.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace velmorra {

class BoosterComponent;

/// "BoostController" on "Rocket": asks the boosters for thrust in exactly the ticks in which the boost
/// input (UP or W) is held. In pointer mode it follows the input manager's pointer presses instead.
/// Ticks after the input manager and before the boosters.
class BoostersControllComponent : public platform::TickedComponent {
  public:
    static constexpr double TICK_PRIORITY = 2.0;

    BoostersControllComponent() : TickedComponent(TICK_PRIORITY) {}

    void onTick(double tickSeconds) override;
    void onPointerDown(platform::Event& event);
    void onPointerUp(platform::Event& event);

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    bool _mouseControll = false;
    platform::ComponentLink<BoosterComponent> _boosters{"Rocket", "Boosters"};
};

}  // namespace velmorra
