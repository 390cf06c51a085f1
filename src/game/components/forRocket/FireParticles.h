#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace velmorra {

class ParticlesRenderer;

/// The smoke renderers of one engine's flames. They live on the rocket entity until the flight ends;
/// when their engine goes, `handOver` leaves them to the flight, which drops their emitters at its
/// tear-down. No smoke is made in space.
class FireParticles {
  public:
    using Flames = std::vector<std::shared_ptr<platform::MovieClip>>;

    /// Appends `side`'s flame "fire", then "fire1", "fire2", ... up to the first missing one. When
    /// particles are on, each also gets a smoke renderer on "Rocket" named `name` and the flame's
    /// number, whose emitter sits `share` of the way down the flame (0 at its nozzle, 1 at its tip),
    /// taken into the coordinates of `frame`, the container drawn in the body's frame (unconverted
    /// when null).
    void collect(const platform::MovieClip& side, const platform::DisplayObject* frame,
                 const std::string& name, double share, Flames& flames);

    /// Starts every emitter, unless the flight is in space.
    void start() const;
    void stop() const;
    /// Gives the renderers to the flight's list and forgets them.
    void handOver();

    const std::vector<std::shared_ptr<ParticlesRenderer>>& renderers() const { return _renderers; }
    std::vector<std::shared_ptr<ParticlesRenderer>>& renderers() { return _renderers; }

    /// Sets the emitter to `flame`'s point `share` of the way down, from the coordinates of its parent
    /// `side` into those of `frame`, px.
    static void placeEmitter(ParticlesRenderer& renderer, const platform::MovieClip& side,
                             const platform::DisplayObject* frame, const platform::MovieClip& flame,
                             double share);

  private:
    std::vector<std::shared_ptr<ParticlesRenderer>> _renderers;
};

}  // namespace velmorra
