#include "PeakMemory.h"

#include <fstream>
#include <string>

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
    return statusField("VmRSS:");
}

}  // namespace bench
