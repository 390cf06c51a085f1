#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Alerts.h"

namespace host {

/// Alerts that show nowhere: each is logged as a native call and waits until a driver answers it.
class RecordingAlerts final : public platform::Alerts {
  public:
    std::shared_ptr<platform::Alert> show(const std::string& title, const std::string& message,
                                          std::vector<std::string> buttons) override;

    /// The oldest alert still waiting for an answer, or null.
    std::shared_ptr<platform::Alert> waiting() const;
    /// Answers the oldest waiting alert at the start of the next frame; false when none waits.
    bool answer(int buttonIndex);

  private:
    std::vector<std::shared_ptr<platform::Alert>> _shown;
};

}  // namespace host
