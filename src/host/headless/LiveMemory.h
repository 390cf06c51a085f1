#pragma once

#include <cstdint>

namespace host {

/// How much memory the process holds now, in bytes: `live` is what the allocator has handed out and
/// not had back (the figure that shows a leak), `resident` what the system keeps in RAM for it.
struct LiveMemory {
    std::int64_t live = 0;
    std::int64_t resident = 0;

    static LiveMemory now();
};

}  // namespace host
