#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Alert.h"

namespace platform {

/// The device's native alert dialogs.
class Alerts {
  public:
    virtual ~Alerts() = default;

    /// Shows an alert over the game, buttons left to right in the order given. The service holds the
    /// alert until it is answered. Null when the device has no alert service: then nothing shows.
    virtual std::shared_ptr<Alert> show(const std::string& title, const std::string& message,
                                        std::vector<std::string> buttons) = 0;
};

}  // namespace platform
