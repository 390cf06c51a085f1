#pragma once

#include <string>

namespace platform {

/// The device's usage analytics: screen views sent to one property.
class Analytics {
  public:
    virtual ~Analytics() = default;

    /// False on a device without the service's native part: then every other call does nothing.
    virtual bool supported() const = 0;
    /// Picks the property that the views go to.
    virtual void openTracker(const std::string& propertyId) = 0;
    virtual void sendView(const std::string& screenName) = 0;
};

}  // namespace platform
