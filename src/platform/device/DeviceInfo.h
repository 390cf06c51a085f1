#pragma once

#include <string>

namespace platform {

/// What the device says of itself. The game starts its phone services only when `cpuArchitecture` is
/// exactly "ARM", and tells an iOS device by "iOS" inside `manufacturer`.
struct DeviceInfo {
    /// "ARM" on phones, otherwise the processor's own name, such as "x86_64".
    std::string cpuArchitecture = "unknown";
    /// The maker and system, such as "Android Linux" or "iOS Apple"; "" when unknown.
    std::string manufacturer;
};

}  // namespace platform
