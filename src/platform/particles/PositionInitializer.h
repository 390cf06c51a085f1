#pragma once

#include <memory>
#include <utility>

#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/particles/Zone.h"

namespace platform {

/// Starts each new particle at a point of a zone. The zone is shared: moving it moves where later
/// particles start.
class PositionInitializer : public Initializer {
  public:
    explicit PositionInitializer(std::shared_ptr<Zone> zone) : _zone(std::move(zone)) {}

    const std::shared_ptr<Zone>& zone() const { return _zone; }

    void initialize(Emitter&, Particle& particle) override {
        if (_zone) {
            const Point at = _zone->location();
            particle.x = at.x;
            particle.y = at.y;
        }
    }

  private:
    std::shared_ptr<Zone> _zone;
};

}  // namespace platform
