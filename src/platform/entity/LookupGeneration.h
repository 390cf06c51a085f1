#pragma once

#include <cstdint>

namespace platform {

/// Counts the changes to which entity a registry look-up by name finds: a registry made or ended, an
/// entity entering it, being destroyed or leaving it, an entity freed. A look-up noted together with
/// the count stays true, as far as the entities go, for as long as the count is unchanged.
class LookupGeneration {
  public:
    static std::uint64_t current() { return _count; }
    static void advance() { ++_count; }

  private:
    // Starts above 0 so that a look-up never made (noted as 0) is never taken as current.
    static inline std::uint64_t _count = 1;
};

/// Hands out stamps that are never the same twice in a run of the program. An entity takes a new one
/// at each change to what a look-up of its components or their properties could find (see
/// `Entity::lookupStamp`), so an answer noted with a stamp holds while the stamp does.
class LookupStamp {
  public:
    static std::uint64_t next() { return ++_last; }

  private:
    static inline std::uint64_t _last = 0;
};

}  // namespace platform
