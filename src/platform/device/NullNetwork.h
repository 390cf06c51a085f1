#pragma once

#include "platform/device/Network.h"

namespace platform {

/// A device that never reports a connection.
class NullNetwork final : public Network {
  public:
    bool connected() const override { return false; }
};

}  // namespace platform
