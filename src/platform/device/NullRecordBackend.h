#pragma once

#include "platform/device/RecordBackend.h"

namespace platform {

/// No storage: every record starts empty and nothing reaches a device.
class NullRecordBackend final : public RecordBackend {
  public:
    nlohmann::json load(const std::string&) override { return nlohmann::json::object(); }
    bool store(const std::string&, const nlohmann::json&) override { return false; }
};

}  // namespace platform
