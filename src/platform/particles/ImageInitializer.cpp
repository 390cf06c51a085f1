#include "platform/particles/ImageInitializer.h"

#include "platform/display/DisplayObject.h"
#include "platform/particles/Particle.h"

namespace platform {

void ImageInitializer::initialize(Emitter&, Particle& particle) {
    if (_make) {
        particle.image = _make();
    }
}

}  // namespace platform
