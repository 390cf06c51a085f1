#pragma once

#include "platform/device/Alerts.h"

namespace platform {

/// A device without alert dialogs.
class NullAlerts final : public Alerts {
  public:
    std::shared_ptr<Alert> show(const std::string&, const std::string&, std::vector<std::string>) override {
        return nullptr;
    }
};

}  // namespace platform
