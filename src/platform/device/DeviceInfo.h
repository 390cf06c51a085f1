#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace platform {

/// Every processor name a device reports: "ARM" on phones, the others on desktops.
inline constexpr std::array<std::string_view, 4> kProcessorArchitectures{"ARM", "x86_64", "x86", "unknown"};

inline bool isProcessorArchitecture(std::string_view name) {
    return std::find(kProcessorArchitectures.begin(), kProcessorArchitectures.end(), name) !=
           kProcessorArchitectures.end();
}

/// What the device says of itself. The game starts its phone services only when `cpuArchitecture` is
/// exactly "ARM", and tells an iOS device by "iOS" inside `manufacturer`.
struct DeviceInfo {
    /// "ARM" on phones, otherwise the processor's own name, such as "x86_64".
    std::string cpuArchitecture = "unknown";
    /// The maker and system, such as "Android Linux" or "iOS Apple"; "" when unknown.
    std::string manufacturer;
};

}  // namespace platform
