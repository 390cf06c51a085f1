#pragma once

#include <cstdint>

namespace platform {

/// Counts the changes that can alter what a look-up by name finds: a registry made, an entity entering
/// it, being destroyed or leaving it, an entity freed, a component added or removed, a property exposed.
/// A look-up noted together with the count stays true for as long as the count is unchanged, so callers
/// that ask the same thing every tick can keep the answer without ever holding a stale one.
class LookupGeneration {
  public:
    static std::uint64_t current() { return _count; }
    static void advance() { ++_count; }

  private:
    // Starts above 0 so that a look-up never made (noted as 0) is never taken as current.
    static inline std::uint64_t _count = 1;
};

}  // namespace platform
