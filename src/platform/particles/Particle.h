#pragma once

#include <memory>

namespace platform {

class DisplayObject;

/// One particle of an emitter. Units are the emitter's own: positions in the pixels of the container
/// the particles are drawn in, velocities in pixels per emitter step, life in emitter steps.
struct Particle {
    double x = 0.0;
    double y = 0.0;
    double velX = 0.0;
    double velY = 0.0;
    double rotation = 0.0;  ///< degrees, clockwise
    double scale = 1.0;
    double initialScale = 1.0;
    double alpha = 1.0;
    double life = 0.0;
    double initialLife = 0.0;
    bool dead = false;
    /// What draws the particle, or null; a renderer puts it on the display while the particle lives.
    std::shared_ptr<DisplayObject> image;
};

}  // namespace platform
