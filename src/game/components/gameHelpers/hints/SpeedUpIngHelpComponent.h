#pragma once

#include "game/components/gameHelpers/hints/IngHelpComponent.h"

namespace velmorra {

/// The hint on a speed-up gate: a kind of its own, as quiet as the plain hint.
class SpeedUpIngHelpComponent final : public IngHelpComponent {
  public:
    using IngHelpComponent::IngHelpComponent;
};

}  // namespace velmorra
