#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/entity/ComponentLink.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/PropertyReference.h"

namespace platform {
class PhysicsBodyComponent;
class Sprite;
}  // namespace platform

namespace velmorra {

class ParticleDisplayRenderer;
class PointParticleEmitter;

/// A renderer component that carries particle emitters on an entity's physics body. Its display object
/// is a container left at the scene's origin, so the particles live in scene pixels; each displayed
/// frame it moves every emitter to a point fixed on the owner's "Spatial" body and steps it once. An
/// owner without that body leaves the emitters, and the particles drawn, where they are. An idle
/// emitter (stopped, its particles all gone) is neither moved nor stepped: it has nothing to draw, and
/// is moved again before the step in which it next makes particles.
class ParticlesRenderer : public platform::DisplayObjectRenderer {
  public:
    ParticlesRenderer();
    ~ParticlesRenderer() override;

    /// The emission point in the body's own frame, px from its origin, turned with the body.
    platform::Point emitterOffset() const { return _emitterOffset; }
    void setEmitterOffset(platform::Point offset) { _emitterOffset = offset; }

    /// Kept for whoever sets them; the placement reads the owner's "Spatial" body itself.
    const platform::PropertyReference& emitterPositionProperty() const { return _emitterPositionProperty; }
    void setEmitterPositionProperty(platform::PropertyReference reference);
    const platform::PropertyReference& emitterRotationProperty() const { return _emitterRotationProperty; }
    void setEmitterRotationProperty(platform::PropertyReference reference);

    /// Null emitters are ignored.
    void addEmitter(const std::shared_ptr<PointParticleEmitter>& emitter);
    void removeEmitter(const std::shared_ptr<PointParticleEmitter>& emitter);
    /// Drops every emitter, newest first; their particles' objects stay in the container.
    void removeAllEmiters();
    /// Stopped emitters make no new particles; the live ones run out.
    void stopAllEmiters();
    void startAllEmiters();

    /// Null past the end.
    std::shared_ptr<PointParticleEmitter> getEmiter(std::uint32_t index) const;
    std::uint32_t getEmitersCound() const;
    std::uint32_t numbEmiters() const { return getEmitersCound(); }
    /// The first emitter of that name, or null.
    std::shared_ptr<PointParticleEmitter> getEmiterByName(std::string_view name) const;
    /// Nothing to clear: the particles' objects go with the container.
    void clearRenderer() {}

    void onFrame(double frameSeconds) override;

  private:
    /// A body's heading, degrees, with its cosine and sine.
    struct Heading {
        double degrees = std::numeric_limits<double>::quiet_NaN();  ///< never equal, so first worked out
        double cosine = 1.0;
        double sine = 0.0;
    };

    const Heading& headingFor(double degrees);

    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<ParticleDisplayRenderer> _renderer;
    std::vector<std::shared_ptr<PointParticleEmitter>> _emitters;
    /// The emitters of the step under way, in room kept from frame to frame.
    std::vector<std::shared_ptr<PointParticleEmitter>> _stepping;
    platform::SiblingLink<platform::PhysicsBodyComponent> _body;
    Heading _heading;
    platform::Point _emitterOffset;
    platform::PropertyReference _emitterPositionProperty;
    platform::PropertyReference _emitterRotationProperty;
};

}  // namespace velmorra
