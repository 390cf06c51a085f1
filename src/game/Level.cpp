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
    const BgBuilder& stages = BgBuilder::instance();
    const double sky = stages.getHeight(SKY);
    if (level() == SKY) {
        return platform::toInt32(kSegmentsPerStage * height / sky);
    }
    if (level() == SPACE) {
        const double space = stages.getHeight(SPACE);
        return SPACE_FIRST + platform::toInt32(kSegmentsPerStage * (height - sky) / (space - sky));
    }
    return MARS_FIRST + platform::toInt32(kSegmentsPerStage * height / stages.getHeight(MARS));
}

std::int32_t Level::decorSegmentAt(double height) const {
    if (level() == SPACE) {
        return SPACE_FIRST +
               platform::toInt32(kSegmentsPerStage * height / BgBuilder::instance().getHeight(SPACE));
    }
    return segmentAt(height);
}

std::shared_ptr<LevelPartData> Level::getPart(std::int32_t n, bool quiet) {
    n = std::max(n, 0);
    if (static_cast<std::size_t>(n) >= partsList.size()) {
        partsList.resize(static_cast<std::size_t>(n) + 1);
    }
    auto& slot = partsList[static_cast<std::size_t>(n)];
    if (slot) {
        return slot;
    }
    const auto& defined = definedSegments(level());
    if (std::find(defined.begin(), defined.end(), n) != defined.end()) {
        slot = buildPart(n);
        return slot;
    }
    return quiet ? nullptr : returnLastPart(n);
}

std::shared_ptr<LevelPartData> Level::returnLastPart(std::int32_t n) {
    for (std::int32_t k = n - 1; k >= 0; --k) {
        if (auto found = getPart(k, true)) {
            return found;
        }
    }
    return nullptr;
}

void Level::clear() {
    for (auto& part : partsList) {
        if (part) {
            part->destroy();
        }
    }
    partsList.clear();
}

}  // namespace velmorra
