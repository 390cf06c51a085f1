#pragma once

namespace platform {

/// Whatever a body and its shapes belong to on the game's side (normally a physics body component). Bodies
/// and shapes hold their owner weakly: a contact report may outlive the component by the rest of a step.
class BodyOwner {
  public:
    virtual ~BodyOwner() = default;
    /// The body is about to be destroyed by someone else (a world emptied at the end of a flight).
    virtual void bodyLost() {}
};

}  // namespace platform
