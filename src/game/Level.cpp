/*
 * Turns a height into a segment number and hands out that segment's data, built on first request
 * and kept in `partsList` by number. The stage itself lives in `FlightStage`; `level` and
 * `setLevel` only pass it through, yet both the height sums and the choice of tables depend on it.
 */
#include "game/Level.h"

#include <algorithm>
#include <utility>

#include "game/builders/BgBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"

namespace velmorra {

namespace {
/// Segment numbers per stage: the sky counts 0 to 100, space from 100, Mars from 200.
constexpr double kSegmentsPerStage = 100.0;
}  // namespace

Level& Level::instance() {
    return platform::Run::current().single<Level>();
}

const std::string& Level::level() const {
    return FlightStage::current();
}

void Level::setLevel(std::string stage) {
    FlightStage::set(std::move(stage));
}

std::int32_t Level::segmentAt(double height) const {
    const StageId stage = FlightStage::id();
    const double sky = BgBuilder::getHeight(StageId::Sky);
    if (stage == StageId::Sky) {
        return platform::toInt32(kSegmentsPerStage * height / sky);
    }
    // Space heights include the sky below. With a sky of 1000 and space up to 5000, height 3000
    // gives 100 * 2000 / 4000 = 50, so segment 150.
    if (stage == StageId::Space) {
        const double space = BgBuilder::getHeight(StageId::Space);
        return SPACE_FIRST + platform::toInt32(kSegmentsPerStage * (height - sky) / (space - sky));
    }
    return MARS_FIRST + platform::toInt32(kSegmentsPerStage * height / BgBuilder::getHeight(StageId::Mars));
}

std::int32_t Level::decorSegmentAt(double height) const {
    // Decor in space does not subtract the sky: the same height 3000 gives 100 * 3000 / 5000 = 60,
    // so segment 160.
    if (FlightStage::inSpace()) {
        return SPACE_FIRST +
               platform::toInt32(kSegmentsPerStage * height / BgBuilder::getHeight(StageId::Space));
    }
    return segmentAt(height);
}

std::shared_ptr<LevelPartData> Level::getPart(std::int32_t n, bool quiet) {
    // A height below zero gives a negative segment in the sky, which is treated as segment 0.
    n = std::max(n, 0);
    if (static_cast<std::size_t>(n) >= partsList.size()) {
        partsList.resize(static_cast<std::size_t>(n) + 1);
    }
    auto& slot = partsList[static_cast<std::size_t>(n)];
    if (slot) {
        return slot;
    }
    if (hasTable(n, definedSegments(FlightStage::id()))) {
        slot = buildPart(n);
        return slot;
    }
    // With tables for 0 and 5 only, segment 7 gets part 5, or null when `quiet`. The borrowed part
    // is not stored in slot 7, so `clear` destroys it once.
    return quiet ? nullptr : returnLastPart(n);
}

std::shared_ptr<LevelPartData> Level::returnLastPart(std::int32_t n) {
    const auto& defined = definedSegments(FlightStage::id());
    for (std::int32_t k = n - 1; k >= 0; --k) {
        if (hasTable(k, defined)) {
            return getPart(k, true);
        }
    }
    return nullptr;
}

bool Level::hasTable(std::int32_t n, const std::vector<std::int32_t>& defined) const {
    if (static_cast<std::size_t>(n) < partsList.size() && partsList[static_cast<std::size_t>(n)]) {
        return true;
    }
    // The binary search needs `defined` in ascending order.
    return std::binary_search(defined.begin(), defined.end(), n);
}

void Level::clear() {
    for (auto& part : partsList) {
        if (part) {
            // Other holders of the shared pointer may outlive the list, so each part is destroyed
            // explicitly first.
            part->destroy();
        }
    }
    partsList.clear();
}

}  // namespace velmorra
