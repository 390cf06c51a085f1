#pragma once

#include <cstdint>

namespace bench {

/// This process's peak resident memory so far, in KiB; 0 when the system does not say.
std::int64_t peakMemoryKiB();
/// This process's resident memory now, in KiB; 0 when the system does not say.
std::int64_t residentMemoryKiB();

}  // namespace bench
