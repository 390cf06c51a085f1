#pragma once

namespace platform {

/// The device's network connectivity, asked when the game is about to use the network.
class Network {
  public:
    virtual ~Network() = default;

    /// True while the device reports a usable connection.
    virtual bool connected() const = 0;
};

}  // namespace platform
