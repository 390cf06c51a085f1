/*
 * Completes when the rocket lands after having reached a set altitude. `update` watches the height
 * and records it in `_reached`, and `submit` consults that flag when a `landed` event arrives.
 */
#include "info/challenges/ReturnChallange.h"

#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/AltitudeTask.h"
#include "info/challenges/ChallengeFlight.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
constexpr std::int32_t kDefaultAltitude = 20000;
constexpr const char* kAltitudeTask = "alt";
constexpr const char* kLandTask = "land";
}  // namespace

ReturnChallange::ReturnChallange(const XMLData& row)
    : BaseChallenge(row), altitude(row.getParam("altitude", kDefaultAltitude).toInt()) {}

void ReturnChallange::reset() {
    BaseChallenge::reset();
    // Cleared for each flight, or a height reached in an earlier one would count for this landing.
    _reached = false;
}

std::shared_ptr<TaskList> ReturnChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Return");
    list->addTask(kAltitudeTask, altitudeTaskText(altitude));
    list->addTask(kLandTask, "Land the rocket");
    return list;
}

void ReturnChallange::update() {
    const auto rocket = ChallengeFlight::rocketPosition();
    // Height gained while there is no display or rocket is not recorded; a later call tests again.
    // Once `_reached` is set, it holds while the rocket descends.
    if (completed || failed || _reached || !ChallengeFlight::display() || !rocket) {
        return;
    }
    // y is negative above the origin: at the default altitude, y = -20000 is just enough.
    if (-rocket->y >= altitude) {
        ChallengeFlight::markTask(kAltitudeTask, true);
        _reached = true;
    }
}

void ReturnChallange::submit(const std::string& event, const std::string& argument) {
    if (event == "landed" && !failed) {
        // The whole list is marked only if the altitude came first; a landing before that ticks
        // its own line and completes nothing.
        ChallengeFlight::markTask(kLandTask, true, _reached);
        if (_reached) {
            completed = true;
            ChallengeFlight::announce(ChallengeFlight::COMPLETE_MESSAGE);
        }
    }
    // Passed on in every case, `landed` included, so the base class sees the event after
    // `completed` is set.
    BaseChallenge::submit(event, argument);
}

}  // namespace velmorra
