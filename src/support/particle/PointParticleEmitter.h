#pragma once

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/PointZone.h"

namespace velmorra {

/// An emitter whose particles start at one point. The point is a zone object shared with the
/// initializers that place new particles, so moving it moves where the next ones appear.
class PointParticleEmitter : public platform::Emitter {
  public:
    /// Without a clock it makes nothing.
    explicit PointParticleEmitter(std::shared_ptr<platform::ParticleClock> clock = nullptr);

    /// A copy of the point.
    platform::Point position() const { return _point->point(); }
    /// Moves the point, keeping the zone object.
    void setPosition(platform::Point position) { _point->setPoint(position); }

    const std::shared_ptr<platform::PointZone>& singlePoint() const { return _point; }
    /// Replaces the zone object; initializers made before keep the old one.
    void setSinglePoint(std::shared_ptr<platform::PointZone> point);

    void start() { setActive(true); }
    void stop() { setActive(false); }

  private:
    std::shared_ptr<platform::PointZone> _point = std::make_shared<platform::PointZone>();
};

}  // namespace velmorra
