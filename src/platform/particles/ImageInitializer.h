#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/particles/Initializer.h"

namespace platform {

class DisplayObject;

/// Gives each new particle a display object of its own, made by a factory (which captures whatever
/// the object's constructor needs).
class ImageInitializer : public Initializer {
  public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    explicit ImageInitializer(Factory make) : _make(std::move(make)) {}

    void initialize(Emitter& emitter, Particle& particle) override;

  private:
    Factory _make;
};

}  // namespace platform
