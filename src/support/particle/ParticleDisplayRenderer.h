#pragma once

#include <memory>

#include "platform/particles/ParticleObjectRenderer.h"

namespace velmorra {

/// Draws particles as display objects in a given container, each new one at a random depth.
/// Make it with `std::make_shared`.
class ParticleDisplayRenderer : public platform::ParticleObjectRenderer {
  public:
    explicit ParticleDisplayRenderer(std::shared_ptr<platform::DisplayObjectContainer> container = nullptr,
                                     platform::ParticleAddMode mode = platform::ParticleAddMode::RandomDepth)
        : ParticleObjectRenderer(std::move(container), mode) {}
};

}  // namespace velmorra
