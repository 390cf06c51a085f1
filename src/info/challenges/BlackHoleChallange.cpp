/*
 * Follows a flight through three steps in fixed order, with two flags that submit sets and reset
 * clears. The task keys given out in createTaskList are the ones submit marks later.
 */
#include "info/challenges/BlackHoleChallange.h"

#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"

namespace velmorra {

void BlackHoleChallange::reset() {
    BaseChallenge::reset();
    _space = false;
    _hole = false;
}

std::shared_ptr<TaskList> BlackHoleChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Black Hole");
    list->addTask("space", "Reach Space");
    list->addTask("hole", "Fly into Black Hole");
    list->addTask("back", "Return to Erath");
    return list;
}

// Events out of order are ignored: "hole" before "space" sets nothing. Nothing is passed to the
// base, so "fail" does not set `failed`.
void BlackHoleChallange::submit(const std::string& event, const std::string& /*argument*/) {
    if (event == "space" && !_space) {
        ChallengeFlight::markTask("space", true);
        _space = true;
    } else if (event == "hole" && _space && !_hole) {
        ChallengeFlight::markTask("hole", true);
        _hole = true;
    } else if (event == "sky" && _space && _hole && ChallengeFlight::display()) {
        // Every return to the sky shows the success again; the payment still comes once.
        announceSuccess("back");
        completed = true;
    }
}

}  // namespace velmorra
