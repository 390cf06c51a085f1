/*
 * Runs a timed chain of marks. `prepair` resets the state, shows the timer and sets the first
 * mark; `update` then takes one count per call, and each `reached` event either adds time and
 * moves the mark on or completes the race. A clock that runs out leads to `onFail`. One mark
 * entity serves the whole chain, moved from spot to spot.
 */
#include "info/challenges/RaceChallange.h"

#include <cmath>

#include "game/builders/ObstacleBuilder.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/ChallengeFlight.h"
#include "platform/core/Random.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
constexpr std::int32_t kDefaultDist = 5000;
constexpr std::int32_t kDefaultHeight = 2000;
constexpr std::int32_t kDefaultSeconds = 60;
constexpr std::int32_t kDefaultBonusSeconds = 30;
constexpr double kMirror = -180;
// Used twice in the constructor's draw of the first side: a draw of 0.3 gives 0 * 2 - 1 = -1, and
// 0.7 gives 1 * 2 - 1 = 1.
constexpr std::int32_t kSides = 2;
constexpr const char* kTaskPrefix = "chp";

std::shared_ptr<platform::Entity> buildMark(platform::Point point) {
    return ObstacleBuilder::instance().createCheckpoint(point);
}
}  // namespace

// The row gives times in seconds; they are stored as clock counts, the unit `countDown` works in.
RaceChallange::RaceChallange(const XMLData& row)
    : BaseChallenge(row),
      checkpointsNum(row.getParam("checkpNum", 1).toInt()),
      dist(row.getParam("dist", kDefaultDist).toInt()),
      minAngle(row.getParam("angle", 0).toInt()),
      maxAngle(row.getParam("maxAngle", 0).toInt()),
      minHeight(row.getParam("height", kDefaultHeight).toInt()),
      time(COUNTS_PER_SECOND * row.getParam("time", kDefaultSeconds).toInt()),
      bonusTime(COUNTS_PER_SECOND * row.getParam("bTime", kDefaultBonusSeconds).toInt()),
      _chCreateDir(static_cast<std::int32_t>(platform::Random::shared().next() * kSides) * kSides - 1) {
    needArrow = true;
}

// Leaves `_chCreateDir` alone, so a new flight goes on with the side opposite to the last mark
// placed.
void RaceChallange::reset() {
    BaseChallenge::reset();
    _currentCheckpoint = 0;
    _lastY = -minHeight;
    _lastX = 0;
    _timeLeft = time;
    needArrow = true;
}

void RaceChallange::prepair() {
    reset();
    if (auto ui = ChallengeFlight::display()) {
        ui->addTimer();
    }
    _createNextCheckpoint();
}

void RaceChallange::addTaskLines(TaskList& list) const {
    for (std::int32_t i = 0; i < checkpointsNum; ++i) {
        list.addTask(kTaskPrefix + std::to_string(i), "Waypoint " + std::to_string(i + 1));
    }
}

std::shared_ptr<TaskList> RaceChallange::createTaskList() {
    auto list = std::make_shared<TaskList>("Waypoints");
    addTaskLines(*list);
    return list;
}

void RaceChallange::_createNextCheckpoint() {
    // With limits 30 and 60, a draw of 0.5 gives -45, up and to the right, or -135 when mirrored.
    // With both limits at their default of 0, marks swing level: from (0, -2000) at 5000 px, a
    // right turn leads to (5000, -2000) and the next one back to about (0, -2000).
    double angle = -platform::Random::shared().next() * (maxAngle - minAngle) - minAngle;
    if (_chCreateDir < 0) {
        angle = kMirror - angle;
    }
    // Flipped on every placement, which is what makes the sides alternate.
    _chCreateDir = -_chCreateDir;
    _lastX += dist * std::cos(ChallengeFlight::radians(angle));
    _lastY += dist * std::sin(ChallengeFlight::radians(angle));
    // `buildMark` is called only when there is no mark to move.
    ChallengeFlight::moveMark({_lastX, _lastY}, &buildMark);
}

void RaceChallange::_deleteCheckpoint() {
    ChallengeFlight::destroy(ChallengeFlight::CHECKPOINT);
}

bool RaceChallange::countDown() {
    --_timeLeft;
    // Zero is still a valid count: from 1 the clock goes to 0 and is shown, and the next call
    // reaches -1 and fails. The display is therefore never given a negative time.
    if (_timeLeft < 0) {
        onFail();
        return false;
    }
    if (auto ui = ChallengeFlight::display()) {
        ui->updateTimer(_timeLeft);
    }
    return true;
}

void RaceChallange::update() {
    // Without this test a finished race would keep counting, and an expired clock would call
    // `onFail` on every update.
    if (!completed && !failed) {
        countDown();
    }
}

void RaceChallange::submit(const std::string& event, const std::string& argument) {
    if (event != "reached") {
        BaseChallenge::submit(event, argument);
        return;
    }
    // Named before the index moves on, so it is the mark just touched that gets ticked off.
    const std::string task = kTaskPrefix + std::to_string(_currentCheckpoint);
    const auto ui = ChallengeFlight::display();
    // With three marks, indexes 0 and 1 earn bonus time and a new mark; index 2 ends the race,
    // with no bonus.
    if (_currentCheckpoint < checkpointsNum - 1) {
        ChallengeFlight::markTask(task, true);
        ++_currentCheckpoint;
        _timeLeft += bonusTime;
        if (ui) {
            ui->timeAddedToTimer();
        }
        _createNextCheckpoint();
        return;
    }
    ChallengeFlight::markTask(task, true, true);
    if (ui) {
        ui->removeTimer();
    }
    completed = true;
    ChallengeFlight::announce(ChallengeFlight::COMPLETE_MESSAGE);
    ChallengeFlight::stopArrows();
    _deleteCheckpoint();
}

void RaceChallange::onFail(UIComponent* display) {
    if (!display) {
        display = ChallengeFlight::display().get();
    }
    if (display) {
        display->removeTimer();
        display->setTaskListFailed();
    }
    _deleteCheckpoint();
    ChallengeFlight::stopArrows();
    failed = true;
}

}  // namespace velmorra
