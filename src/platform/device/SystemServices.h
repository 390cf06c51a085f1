#pragma once

namespace platform {

/// Whether the screen may dim and the device sleep while the game runs.
enum class IdleMode {
    Normal,
    KeepAwake,
};

/// The application's standing with the system: idle mode and leaving.
class SystemServices {
  public:
    virtual ~SystemServices() = default;

    virtual void setIdleMode(IdleMode mode) = 0;
    virtual IdleMode idleMode() const = 0;

    /// Asks the host to end the application once the current frame is done. Nothing is saved on the way
    /// out: the game saves its progress itself, at the moments it chooses.
    virtual void requestExit() = 0;
};

}  // namespace platform
