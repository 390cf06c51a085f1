/*
 * Runs a cargo flight and tells the rest of the game whether one is selected. Each frame update
 * compares the rocket's height with the target; on reaching it, the challenge is marked complete,
 * fuel costs are reset and the extra mass is taken off by a scheduled call. The static methods
 * look up the selected challenge anew each time, so they follow a change of selection.
 */
#include "info/challenges/CargoChallange.h"

#include "game/builders/RocketStaging.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/RocketInfo.h"
#include "info/challenges/AltitudeTask.h"
#include "info/challenges/ChallengeFlight.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
constexpr double kDefaultWeight = 2000;
constexpr std::int32_t kDefaultAltitude = 20000;
constexpr double kMassPerWeight = 0.001;
constexpr const char* kTask = "alt";
constexpr double kPercent = 100;
}  // namespace

std::shared_ptr<CargoChallange> CargoChallange::selected() {
    const auto& challenges = RocketInfo::info().challenges;
    const auto challenge = challenges ? challenges->selectedChallange() : nullptr;
    // Weak cargo shares the family but carries nothing: only the type itself loads the rocket.
    if (!challenge || challenge->type() != "cargo") {
        return nullptr;
    }
    return std::dynamic_pointer_cast<CargoChallange>(challenge);
}

double CargoChallange::fuelCostFactor() {
    const auto cargo = selected();
    // A `fuel_c` of 150 gives 1.5; 1.0 leaves the cost unchanged when no cargo run is selected.
    return cargo ? cargo->fuel_c / kPercent : 1.0;
}

CargoChallange::CargoChallange(const XMLData& row)
    : BaseChallenge(row),
      weight(row.getParam("weight", kDefaultWeight).toNumber()),
      fuel_c(row.getParam("fuel_c", 0).toInt()),
      altitude(row.getParam("altitude", kDefaultAltitude).toInt()) {}

std::shared_ptr<TaskList> CargoChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Deliver cargo");
    list->addTask(kTask, altitudeTaskText(altitude));
    return list;
}

void CargoChallange::update() {
    const auto rocket = ChallengeFlight::rocketPosition();
    // `completed` and `failed` end the checks for this flight; a missing display or rocket only
    // skips the frame.
    if (completed || failed || !ChallengeFlight::display() || !rocket) {
        return;
    }
    // Height is negative y: at y = -19500 the height is 19500, short of a target of 20000, so the
    // task is marked not done.
    if (-rocket->y < altitude) {
        ChallengeFlight::markTask(kTask, false);
        return;
    }
    announceSuccess(kTask);
    // Set before the drop is scheduled, so later frames return at the top and the mass is removed
    // only once.
    completed = true;
    refuse();
    // The body is not changed inside the frame that found the altitude.
    platform::ProcessManager::instance().schedule(
        shared_from_this(), 0.0, [](BaseChallenge& self) { static_cast<CargoChallange&>(self).dropCargo(); });
    // Engine and boosters are looked up separately, since either may be absent.
    if (auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
        engine->resetFuelCost();
    }
    if (auto boosters = platform::lookup<BoosterComponent>("Rocket", "Boosters")) {
        boosters->resetFuelCost();
    }
}

void CargoChallange::dropCargo() {
    // Looked up when the call runs, not when it was scheduled, as the rocket may be gone by then.
    if (auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial")) {
        // A weight of 2000 takes 2 off the body's mass.
        RocketStaging::removeCargo(*body, weight * kMassPerWeight);
    }
}

}  // namespace velmorra
