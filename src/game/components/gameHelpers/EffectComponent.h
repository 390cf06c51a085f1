#pragma once

#include "platform/entity/Component.h"

namespace velmorra {

/// "eff" on a one-shot effect: steps the effect's clip one frame per displayed frame and, once the clip
/// has shown its last frame, hands the entity to "game"'s "destroyer".
class EffectComponent : public platform::FrameComponent {
  public:
    void onFrame(double frameSeconds) override;
};

}  // namespace velmorra
