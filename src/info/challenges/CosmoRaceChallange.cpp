/*
 * Holds back the race's clock and first mark until a `space` event, then lets the inherited race
 * logic run. What the base class does in `prepair` is split here: the reset happens at once, the
 * timer and first mark wait for `submit`.
 */
#include "info/challenges/CosmoRaceChallange.h"

#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"

namespace velmorra {

void CosmoRaceChallange::reset() {
    RaceChallange::reset();
    _spaceReached = false;
}

void CosmoRaceChallange::prepair() {
    reset();
}

std::shared_ptr<TaskList> CosmoRaceChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Waypoints");
    list->addTask("space", "Reach Space");
    // The waypoint lines keep the base class's ids, which its `submit` uses to mark them.
    addTaskLines(*list);
    return list;
}

void CosmoRaceChallange::submit(const std::string& event, const std::string& argument) {
    if (event == "space") {
        // A second `space` event must not move the mark on or add another timer.
        if (!_spaceReached && !completed && !failed) {
            _spaceReached = true;
            if (auto ui = ChallengeFlight::display()) {
                ui->addTimer();
            }
            _createNextCheckpoint();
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
    RaceChallange::submit(event, argument);
}

void CosmoRaceChallange::update() {
    // Until space is reached no count is taken, so the race starts with its full time.
    if (_spaceReached) {
        RaceChallange::update();
    }
}

}  // namespace velmorra
