#pragma once

#include <string>
#include <vector>

namespace platform {

/// Every call made so far to a native service of the device, oldest first, as one line each: the
/// service and call joined by a dot, then the arguments ("analytics.view Home", "link.open https://...").
/// Hosts whose services are stand-ins record here; a test reads what the game asked of the phone.
/// Reached as `Run::current().single<ServiceLog>()`.
class ServiceLog {
  public:
    void record(std::string call) { _calls.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return _calls; }
    void clear() { _calls.clear(); }

  private:
    std::vector<std::string> _calls;
};

}  // namespace platform
