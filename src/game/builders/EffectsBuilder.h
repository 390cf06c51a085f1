#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Geometry.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// Makes one-shot effects (explosions): an entity "ef" + a number that shows a clip at a world point,
/// plays it once, one frame per displayed frame, and is then destroyed. The numbers run on through the
/// whole run, so no two effects share a name.
class EffectsBuilder {
  public:
    static void createEffect(const std::shared_ptr<platform::MovieClip>& clip, platform::Point point);
    /// The number the next effect takes.
    static std::int32_t& counter();
};

}  // namespace velmorra
