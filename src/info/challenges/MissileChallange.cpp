/*
 * Places one target and ends the challenge when it is hit or the flight fails. `prepair` resets
 * and calls `placeTarget`, which a subclass may also call later in the flight. A `reached` event
 * completes the challenge and destroys the rocket, while `onFail` removes the target and marks the
 * task list failed.
 */
#include "info/challenges/MissileChallange.h"

#include <cmath>

#include "game/builders/RocketDestruction.h"
#include "game/components/forObjects/MissileModTargetComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"
#include "info/challenges/PlacementDefaults.h"
#include "platform/core/Random.h"
#include "platform/entity/Entity.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
using namespace placement;
constexpr double kLeft = -180;
constexpr double kHalf = 0.5;
constexpr const char* kTask = "tg";
}  // namespace

MissileChallange::MissileChallange(const XMLData& row)
    : BaseChallenge(row),
      dist(row.getParam("dist", kDefaultDist).toInt()),
      distMod(row.getParam("distMod", kDefaultDistMod).toInt()),
      minAngle(row.getParam("angle", kDefaultMinAngle).toInt()),
      maxAngle(row.getParam("maxAngle", kDefaultMaxAngle).toInt()),
      minHeight(row.getParam("height", kDefaultHeight).toInt()),
      objType(row.getParam("objType", "").toText()) {
    needArrow = true;
    _decreaseHP = true;
}

void MissileChallange::prepair() {
    reset();
    placeTarget();
}

std::shared_ptr<TaskList> MissileChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Missile mode");
    list->addTask(kTask, "Destroy target");
    return list;
}

void MissileChallange::placeTarget() {
    auto& random = platform::Random::shared();
    // With limits 30 and 60, a draw of 0.5 gives 45. The next draw picks the side: 0.5 or more
    // makes it -45, up and to the right, and less makes it -135, up and to the left.
    double angle = random.next() * (maxAngle - minAngle) + minAngle;
    angle = random.next() >= kHalf ? -angle : kLeft + angle;
    const double distance = random.next() * distMod + dist;
    // Subtracting `minHeight` raises the starting point, since y falls with height. At -45
    // degrees, 4000 px and a height of 2000, the target stands near (2828, -4828).
    const platform::Point point{distance * std::cos(ChallengeFlight::radians(angle)),
                                distance * std::sin(ChallengeFlight::radians(angle)) - minHeight};
    // An unknown `objType` yields null, and the flight then goes on without a target.
    if (auto target = ChallengeFlight::placeObject(objType, point)) {
        target->addComponent(std::make_shared<MissileModTargetComponent>(), "mis");
    }
}

void MissileChallange::_deleteTarget() {
    // `placeObject` gives the target this name, so no pointer to it has to be kept.
    ChallengeFlight::destroy(ChallengeFlight::CHECKPOINT);
}

void MissileChallange::submit(const std::string& event, const std::string& argument) {
    if (event != "reached") {
        BaseChallenge::submit(event, argument);
        return;
    }
    announceSuccess(kTask);
    completed = true;
    ChallengeFlight::stopArrows();
    // The head's "fail" that follows finds the challenge completed.
    RocketDestruction::fullRocketDestroy();
}

// The caller may pass its display; with null the current one is looked up, and without either the
// rest of the failure still takes place.
void MissileChallange::onFail(UIComponent* display) {
    if (!display) {
        display = ChallengeFlight::display().get();
    }
    if (display) {
        display->setTaskListFailed();
    }
    ChallengeFlight::announce(ChallengeFlight::FAILED_MESSAGE);
    _deleteTarget();
    ChallengeFlight::stopArrows();
    failed = true;
}

}  // namespace velmorra
