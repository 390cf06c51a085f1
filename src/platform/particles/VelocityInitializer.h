#pragma once

#include <memory>
#include <utility>

#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/Zone.h"

namespace platform {

/// Gives each new particle a velocity drawn from a zone of velocities (pixels per step).
class VelocityInitializer : public Initializer {
  public:
    explicit VelocityInitializer(std::shared_ptr<Zone> zone) : _zone(std::move(zone)) {}

    void initialize(Emitter&, Particle& particle) override {
        if (_zone) {
            const Point velocity = _zone->location();
            particle.velX = velocity.x;
            particle.velY = velocity.y;
        }
    }

  private:
    std::shared_ptr<Zone> _zone;
};

}  // namespace platform
