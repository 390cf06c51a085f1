#include "game/components/forRocket/FlightStage.h"

#include <utility>

#include "platform/core/Run.h"

namespace velmorra {

namespace {
struct StageName {
    std::string value;
};
}  // namespace

const std::string& FlightStage::current() {
    return platform::Run::current().single<StageName>().value;
}

void FlightStage::set(std::string stage) {
    platform::Run::current().single<StageName>().value = std::move(stage);
}

}  // namespace velmorra
