/*
 * Holds only the destructor's definition; behaviour comes from the container base.
 */
#include "platform/display/Sprite.h"

namespace platform {

Sprite::~Sprite() = default;

}  // namespace platform
