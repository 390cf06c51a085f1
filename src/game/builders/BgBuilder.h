#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/components/forRocket/FlightStage.h"
#include "platform/core/Geometry.h"

namespace velmorra {

class Checkpoint;

/// The fixed data of the three stages ("sky", "space", "mars"): how high each reaches, the background
/// tiles it is drawn with and the height checkpoints it pays. Made once for the run (`instance`) and
/// never changed; the checkpoint objects are shared by every flight, which copies the lists it consumes.
///
/// Heights are altitudes in px counted from the ground: the sky ends at 60000, space reaches from there
/// to 200000, and 15000 is the height scale of Mars, which has no stage above it.
class BgBuilder {
  public:
    using Checkpoints = std::vector<std::shared_ptr<Checkpoint>>;

    BgBuilder();
    ~BgBuilder();
    BgBuilder(const BgBuilder&) = delete;
    BgBuilder& operator=(const BgBuilder&) = delete;

    static BgBuilder& instance();

    /// The stage's height in px; 0 for a name that is no stage.
    std::int32_t getHeight(std::string_view stage) const;
    /// The same by the stage's number, for the checks made every tick.
    static std::int32_t getHeight(StageId stage);
    /// The stage's background tile symbols, bottom tile first; empty for a stage without tiles.
    const std::vector<std::string>& getImages(std::string_view stage) const;
    /// One tile's width and height in px; zero for a stage without tiles.
    platform::Point getSize(std::string_view stage) const;
    /// The stage's checkpoints in rising height; the list is the builder's own, not to be changed.
    const Checkpoints& getCheckpoints(std::string_view stage) const;
    /// How far through `stage` the altitude `h` (px) lies: 0 at the stage's foot, 1 at its top, and
    /// beyond either end for an altitude outside it; 0 for a name that is no stage.
    double getHeightBarPos(std::string_view stage, double h) const;
    static double getHeightBarPos(StageId stage, double h);

  private:
    struct StageData {
        std::vector<std::string> images;
        platform::Point size;
        Checkpoints checkpoints;
    };
    const StageData* find(std::string_view stage) const;

    std::map<std::string, StageData, std::less<>> _stages;
};

}  // namespace velmorra
