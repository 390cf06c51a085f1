#pragma once

#include <string>

namespace platform {

/// Something that carries a name: the collision shapes of the rocket's parts and the engine shapes made
/// from them, so that a contact report tells which part was hit.
class INamed {
  public:
    virtual ~INamed() = default;
    virtual std::string name() const = 0;
};

}  // namespace platform
