/*
 * Delays the missile challenge's target until a `space` event arrives. `prepair` therefore only
 * resets, and `submit` calls the inherited `placeTarget` later, fails the flight on `sky` or
 * `mars`, and leaves other events, the hit among them, to the base class.
 */
#include "info/challenges/CosmoMissileChallange.h"

#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"

namespace velmorra {

void CosmoMissileChallange::prepair() {
    reset();
    _spaceReached = false;
}

std::shared_ptr<TaskList> CosmoMissileChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Gather info");
    list->addTask("space", "Reach Space");
    // The id must stay equal to the one MissileChallange marks on a hit.
    list->addTask("tg", "Destroy target");
    return list;
}

void CosmoMissileChallange::submit(const std::string& event, const std::string& argument) {
    if (event == "space") {
        // The flag keeps a repeated `space` event from placing a second target.
        if (!_spaceReached && !completed && !failed) {
            _spaceReached = true;
            placeTarget();
            ChallengeFlight::markTask("space", true);
        }
        return;
    }
    if (event == "sky" || event == "mars") {
        if (!completed && !failed) {
            onFail();
        }
        return;
    }
    MissileChallange::submit(event, argument);
}

}  // namespace velmorra
