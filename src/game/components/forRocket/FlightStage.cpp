/*
 * Holds one stage record for the run, in which set keeps the name and its number in step, so that
 * frequent checks such as inSpace compare a number and not a string.
 */
#include "game/components/forRocket/FlightStage.h"

#include <utility>

#include "platform/core/Run.h"

namespace velmorra {

namespace {
struct Stage {
    std::string name;
    StageId id = StageId::None;
};

Stage& stage() {
    return platform::Run::current().single<Stage>();
}
}  // namespace

const std::string& FlightStage::current() {
    return stage().name;
}

StageId FlightStage::id() {
    return stage().id;
}

void FlightStage::set(std::string name) {
    Stage& now = stage();
    // The number must be taken before the move below, which leaves the argument's text
    // unspecified.
    now.id = idOf(name);
    now.name = std::move(name);
}

StageId FlightStage::idOf(std::string_view stage) {
    if (stage == SKY) {
        return StageId::Sky;
    }
    if (stage == SPACE) {
        return StageId::Space;
    }
    return stage == MARS ? StageId::Mars : StageId::None;
}

}  // namespace velmorra
