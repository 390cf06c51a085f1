#pragma once

#include "platform/device/Analytics.h"

namespace host {

/// Usage analytics that send nothing: each call is logged.
class RecordingAnalytics final : public platform::Analytics {
  public:
    bool supported() const override { return true; }
    void openTracker(const std::string& propertyId) override;
    void sendView(const std::string& screenName) override;
};

}  // namespace host
