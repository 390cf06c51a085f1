/*
 * Gives a new particle a spare image from the emitter if there is one, else a freshly made one.
 */
#include "platform/particles/ImageInitializer.h"

#include "platform/display/DisplayObject.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/Particle.h"

namespace platform {

void ImageInitializer::initialize(Emitter& emitter, Particle& particle) {
    if (!_make) {
        return;
    }
    particle.image = emitter.takeSpareImage();
    if (!particle.image) {
        particle.image = _make();
    }
}

}  // namespace platform
