#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// Where local records are kept between runs. A record is a JSON object under a name; the backend
/// reads it whole and writes it whole.
class RecordBackend {
  public:
    virtual ~RecordBackend() = default;

    /// The stored fields of the record `name`; an empty object when nothing usable is stored. A backend
    /// that has to recover (an unreadable record set aside) says so in one line on standard error.
    virtual nlohmann::json load(const std::string& name) = 0;

    /// Replaces the stored record with `fields` (an object), whole, or leaves the stored one as it
    /// was. False when the record did not reach the device; the backend reports why on standard error.
    virtual bool store(const std::string& name, const nlohmann::json& fields) = 0;
};

}  // namespace platform
