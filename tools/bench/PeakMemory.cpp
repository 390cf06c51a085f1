#include "PeakMemory.h"

#include <fstream>
#include <string>

#include <unistd.h>

namespace bench {

namespace {

std::int64_t statusField(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == wanted) {
            std::int64_t kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace

std::int64_t peakMemoryKiB() {
    return statusField("VmHWM:");
}

std::int64_t residentMemoryKiB() {
    // Read every second of a measured flight, so from the short page counts rather than the long
    // status report, which took a few per cent of the flight's processor time to write and parse.
    std::ifstream counts("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    constexpr std::int64_t kBytesPerKiB = 1024;
    if (!(counts >> totalPages >> residentPages)) {
        return 0;
    }
    return residentPages * sysconf(_SC_PAGESIZE) / kBytesPerKiB;
}

}  // namespace bench
