/*
 * Runs a chain of objects to be scanned one after another. `prepair` resets the chain and places
 * the first object; each `reached` event then marks a task and either places the next object or
 * completes the challenge. The last position carries the chain forward, and a weak pointer tracks
 * the object currently being gathered.
 */
#include "info/challenges/GatherInfoChallange.h"

#include <cmath>

#include "game/components/forObjects/GatherInfoComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/radar/RadarObject.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"
#include "info/challenges/PlacementDefaults.h"
#include "platform/core/Random.h"
#include "platform/entity/Entity.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
using namespace placement;
constexpr double kMirror = -180;
constexpr double kHalf = 0.5;
constexpr const char* kTaskPrefix = "chp";
}  // namespace

GatherInfoChallange::GatherInfoChallange(const XMLData& row)
    : BaseChallenge(row),
      checkpointsNum(row.getParam("checkpNum", 1).toInt()),
      dist(row.getParam("dist", kDefaultDist).toInt()),
      distMod(row.getParam("distMod", kDefaultDistMod).toInt()),
      minAngle(row.getParam("angle", kDefaultMinAngle).toInt()),
      maxAngle(row.getParam("maxAngle", kDefaultMaxAngle).toInt()),
      minHeight(row.getParam("height", kDefaultHeight).toInt()),
      objType(row.getParam("objType", "").toText()) {
    needArrow = true;
}

void GatherInfoChallange::reset() {
    BaseChallenge::reset();
    _currentCheckpoint = 0;
    _lastX = 0;
    _lastY = -minHeight;
}

void GatherInfoChallange::prepair() {
    reset();
    if (auto ui = ChallengeFlight::display()) {
        ui->addGatherProgressBar();
    }
    placeNext();
}

std::shared_ptr<TaskList> GatherInfoChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Gather info");
    for (std::int32_t i = 0; i < checkpointsNum; ++i) {
        // Ids count from 0 and labels from 1, so `chp0` reads as object 1. `submit` rebuilds the
        // same ids from the current index.
        list->addTask(kTaskPrefix + std::to_string(i), "Object № " + std::to_string(i + 1));
    }
    return list;
}

void GatherInfoChallange::placeNext() {
    auto& random = platform::Random::shared();
    // Negative y is up, so the angle is negated. With limits 30 and 60, a draw of 0.5 gives -45,
    // up and to the right; the mirror below turns it into -135, up and to the left.
    double angle = -random.next() * (maxAngle - minAngle) - minAngle;
    if (random.next() < kHalf) {
        angle = kMirror - angle;
    }
    const double distance = random.next() * distMod + dist;
    // Offsets add to the previous spot. At -45 degrees and 4000 px, x grows by about 2828 and y
    // falls by as much. The position advances even if no object can be built.
    _lastX += distance * std::cos(ChallengeFlight::radians(angle));
    _lastY += distance * std::sin(ChallengeFlight::radians(angle));
    // This must come before `_object` is overwritten, as that is the only link kept here to the
    // previous object. Without its Gather component it is no longer scanned, and an object already
    // gone is skipped.
    if (auto previous = _object.lock()) {
        previous->removeComponent("Gather");
        if (auto blip = previous->component<RegisterToRadarComponent>("reg")) {
            blip->changeType(RadarObject::OBSTACLE);
        }
    }
    auto object = ChallengeFlight::placeObject(objType, {_lastX, _lastY});
    _object = object;
    if (object) {
        auto gather = std::make_shared<GatherInfoComponent>();
        object->addComponent(gather, "Gather");
        gather->resetStats();
    }
}

void GatherInfoChallange::submit(const std::string& event, const std::string& argument) {
    if (event != "reached") {
        BaseChallenge::submit(event, argument);
        return;
    }
    const std::string task = kTaskPrefix + std::to_string(_currentCheckpoint);
    // The index is that of the object just gathered: with three objects, 0 and 1 lead to another
    // and 2 completes the challenge.
    if (_currentCheckpoint < checkpointsNum - 1) {
        ChallengeFlight::markTask(task, true);
        ++_currentCheckpoint;
        placeNext();
        return;
    }
    ChallengeFlight::markTask(task, true, true);
    if (auto ui = ChallengeFlight::display()) {
        ui->removeGatherProgressBar();
    }
    completed = true;
    ChallengeFlight::announce(ChallengeFlight::COMPLETE_MESSAGE);
    ChallengeFlight::stopArrows();
    // Only the last object is removed.
    if (auto object = _object.lock()) {
        object->destroy();
    }
}

}  // namespace velmorra
