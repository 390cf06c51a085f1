#pragma once

#include "game/components/gameHelpers/hints/IngHelpComponent.h"

namespace platform {
class EntityEvent;
}

namespace velmorra {

/// The hint on a money, fuel or repair pick-up: it hears its pick-up's contacts from registration to
/// removal and, when the rocket takes part, reaches the point where its flag would be marked.
class PickupIngHelpComponent final : public IngHelpComponent {
  public:
    using IngHelpComponent::IngHelpComponent;

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void onCollision(const platform::EntityEvent& event);
};

}  // namespace velmorra
