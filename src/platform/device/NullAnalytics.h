#pragma once

#include "platform/device/Analytics.h"

namespace platform {

/// A device without usage analytics.
class NullAnalytics final : public Analytics {
  public:
    bool supported() const override { return false; }
    void openTracker(const std::string&) override {}
    void sendView(const std::string&) override {}
};

}  // namespace platform
