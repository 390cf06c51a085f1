#pragma once

#include "platform/device/SystemServices.h"

namespace platform {

/// A system that remembers the idle mode it was given and ignores requests to exit.
class NullSystemServices final : public SystemServices {
  public:
    void setIdleMode(IdleMode mode) override { _mode = mode; }
    IdleMode idleMode() const override { return _mode; }
    void requestExit() override {}

  private:
    IdleMode _mode = IdleMode::Normal;
};

}  // namespace platform
