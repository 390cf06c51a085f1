#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/LevelPartData.h"
#include "game/components/forRocket/FlightStage.h"

namespace velmorra {

/// The stage the flight is in and, for each altitude segment, the table of what may be spawned there.
/// One object for the run (`instance`). Tables are built the first time a segment is asked for and kept
/// in one cache for all three stages until the flight is torn down (`clear`).
///
/// A segment number stands for a band of height: 600 px per number in the sky (0 at the ground, 100 at
/// the top of the sky), 1400 px per number in space (from 100 on) and 150 px per number on Mars (from
/// 200 on). A number with no table of its own uses the nearest lower one that has one.
class Level {
  public:
    static constexpr const char* SKY = "sky";
    static constexpr const char* SPACE = "space";
    static constexpr const char* MARS = "mars";
    /// The first segment number of each stage, and the first past Mars.
    static constexpr std::int32_t SKY_FIRST = 0;
    static constexpr std::int32_t SPACE_FIRST = 100;
    static constexpr std::int32_t MARS_FIRST = 200;
    static constexpr std::int32_t AFTER_MARS = 300;

    static Level& instance();

    /// The current stage; empty until the first flight is built. Shared with the flight model's reads.
    const std::string& level() const;
    void setLevel(std::string stage);

    /// The segment number, in the current stage, of the world object grid row whose upper edge is at
    /// height `height` (px above world y 0).
    std::int32_t segmentAt(double height) const;
    /// The same for the decor layers, which number space from the ground: 2000 px per number.
    std::int32_t decorSegmentAt(double height) const;

    /// The table that applies to segment `n` in the current stage; with `quiet`, null for a number that
    /// has no table of its own yet instead of walking down.
    std::shared_ptr<LevelPartData> getPart(std::int32_t n, bool quiet = false);
    /// The nearest table below `n`, built on the way when the current stage defines it; null if none.
    std::shared_ptr<LevelPartData> returnLastPart(std::int32_t n);
    /// Empties the cache; the stage stays.
    void clear();

    /// Segments with a table of their own in a stage, rising.
    static const std::vector<std::int32_t>& definedSegments(const std::string& stage);
    static const std::vector<std::int32_t>& definedSegments(StageId stage);
    /// Segment `n`'s tables as the world data gives them.
    static std::shared_ptr<LevelPartData> buildPart(std::int32_t n);

  private:
    /// Whether segment `n` ends a walk down: its table is made, or it is among the current stage's
    /// `defined` segments.
    bool hasTable(std::int32_t n, const std::vector<std::int32_t>& defined) const;

    std::vector<std::shared_ptr<LevelPartData>> partsList;
};

}  // namespace velmorra
