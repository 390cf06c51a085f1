#pragma once

#include "platform/device/Network.h"
#include "platform/device/SystemServices.h"

namespace host {

/// The system of a device with no screen to dim: it keeps the idle mode it was given and notes a
/// request to exit, which ends the driver's run after the frame.
class RecordingSystem final : public platform::SystemServices {
  public:
    void setIdleMode(platform::IdleMode mode) override { _mode = mode; }
    platform::IdleMode idleMode() const override { return _mode; }
    void requestExit() override;
    bool exitRequested() const { return _exitRequested; }
    /// For a driver that plays on after the game asked to end.
    void forgetExitRequest() { _exitRequested = false; }

  private:
    platform::IdleMode _mode = platform::IdleMode::Normal;
    bool _exitRequested = false;
};

/// Connectivity a driver switches; offline at first, so that nothing waits on the network.
class SwitchedNetwork final : public platform::Network {
  public:
    bool connected() const override { return _connected; }
    void setConnected(bool connected) { _connected = connected; }

  private:
    bool _connected = false;
};

}  // namespace host
