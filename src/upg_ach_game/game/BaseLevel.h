#pragma once

#include <cstdint>

namespace velmorra {

/// The template's trivial level: it lasts a fixed number of ticks. Only the template's own game uses
/// it; the game's flight has levels of its own.
class BaseLevel {
  public:
    /// Ticks a level lasts: the 30th update reports it over.
    static constexpr std::int32_t kTicks = 30;

    explicit BaseLevel(std::int32_t levelNumber = 1) : levelNum(levelNumber) {}
    virtual ~BaseLevel() = default;

    /// One tick; false once the level is over, and on every call after.
    virtual bool update() { return --_count > 0; }
    virtual void destroy() {}

    std::int32_t levelNum;

  protected:
    std::int32_t _count = kTicks;
};

}  // namespace velmorra
