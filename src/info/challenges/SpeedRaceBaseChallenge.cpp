/*
 * Runs a race against the clock past waypoints laid out one at a time to the right. prepair resets
 * the flight state and sets up the timer, first waypoint, border, warning and start banner; from
 * then on update drives the race, one clock count per call. It checks the clock, then the ceiling,
 * then the waypoint, and only then moves on to the markers, so a check that ends the race skips
 * the rest. finish and onFail are the two exits, and both take down the timer, border, warning,
 * waypoint and markers. Markers are tracked by entity name, not by pointer.
 */
#include "info/challenges/SpeedRaceBaseChallenge.h"

#include <algorithm>
#include <cmath>

#include "game/builders/BonusBuilder.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "game/components/misc/DisplayContainerRenderer.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "game/components/misc/SpRaceBorderComponent.h"
#include "info/challenges/ChallengeFlight.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/PropertyReference.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
constexpr double kDefaultDist = 2000;
// Whole seconds, as the row gives them; the constructor multiplies them into clock counts.
constexpr std::int32_t kDefaultSeconds = 60;
constexpr std::int32_t kDefaultBonusSeconds = 5;
constexpr double kDefaultSpawnDist = 500;
// Upper bound of the random extra added to the marker spacing, px.
constexpr double kDefaultSpawnDelta = 200;
/// Markers appear this far ahead of the rocket and go once this far behind, px.
constexpr double kMarkerAhead = 2000;
constexpr double kMarkerBehind = 1500;
/// Markers' y is floor(kMarkerLowY + r × MAX_Y), so −200 … 50.
constexpr double kMarkerLowY = 50;
constexpr std::int32_t kMarkerKinds = 2;
/// What the markers after a flight's first are spaced further apart, px.
constexpr double kLaterSpacing = 1000;
constexpr platform::Point kRaceStart{90, -200};
constexpr const char* kRaceStartArt = "SpeedRaceStartImg";
constexpr const char* kRaceStartName = "raceStart";
constexpr const char* kBorder = "border";
// Task keys are this plus the zero-based waypoint index; createTaskList, passWaypoint and finish
// must build them alike or a mark finds no task.
constexpr const char* kTaskPrefix = "chp";

std::shared_ptr<platform::Entity> buildWaypoint(platform::Point point) {
    return ObstacleBuilder::instance().createVerticalCheckpoint(point);
}
}  // namespace

// A row may leave out any parameter: the defaults give one waypoint 2000 px away and 60 seconds.
// The spawn distance is kept apart from the working value because reset enlarges the latter during
// each flight.
SpeedRaceBaseChallenge::SpeedRaceBaseChallenge(const XMLData& row)
    : BaseChallenge(row),
      checkpointsNum(row.getParam("checkpNum", 1).toInt()),
      dist(row.getParam("dist", kDefaultDist).toNumber()),
      time(COUNTS_PER_SECOND * row.getParam("time", kDefaultSeconds).toInt()),
      bonusTime(COUNTS_PER_SECOND * row.getParam("bTime", kDefaultBonusSeconds).toInt()),
      _bonusSpawnDistRow(row.getParam("spawnDist", kDefaultSpawnDist).toNumber()),
      _bonusSpawnDistDelta(row.getParam("spawnDelta", kDefaultSpawnDelta).toNumber()) {
    needArrow = true;
}

void SpeedRaceBaseChallenge::reset() {
    BaseChallenge::reset();
    _currentCheckpoint = 0;
    _lastX = 0;
    _timeLeft = time;
    _lastRocketX = 0;
    _warningCount = 0;
    // Forgets the names only; destroying the marker entities is the work of _deleteBonuses.
    _bonuses.clear();
    // Each flight starts from the row's spacing: the first marker comes sooner than the later ones.
    _bonusSpawnDist = _bonusSpawnDistRow;
    // The draw has to come before the increase below. With the defaults the first gap is 500 px
    // plus up to 200, and later ones are 1500 px plus up to 200.
    _resetSpawnDist();
    _bonusSpawnDist += kLaterSpacing;
}

void SpeedRaceBaseChallenge::prepair() {
    reset();
    const auto ui = ChallengeFlight::display();
    if (ui) {
        ui->addTimer();
    }
    // Relies on the reset above having zeroed _lastX, so that the first waypoint stands exactly
    // one dist from x = 0.
    _createNextCheckpoint();
    if (auto game = ChallengeFlight::find("game")) {
        auto border = std::make_shared<SpRaceBorderComponent>();
        border->setLayerIndex(GameSettings::LAYER_LINES);
        game->addComponent(border, kBorder);
    }
    _warning = ui ? ui->addTooHighForSpeedRace() : nullptr;
    _createRaceStart();
}

// Builds the start banner as a fixed body with a renderer that reads its position from the body.
void SpeedRaceBaseChallenge::_createRaceStart() {
    auto clip = libraryClip(kRaceStartArt);
    auto body = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    body->setPosition(kRaceStart);
    body->setCanMove(false);
    body->setCanRotate(false);
    // Without the art the banner still gets its body, but with no size set and nothing drawn.
    if (clip) {
        body->setSize({clip->width(), clip->height()});
    }
    auto render = std::make_shared<DisplayContainerRenderer>();
    render->setLayerIndex(GameSettings::LAYER_DECOR_NEAR);
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    if (auto container = render->container(); container && clip) {
        container->addChild(clip);
    }
    auto banner = platform::Entity::create();
    // The name must stay "Spatial", because the renderer's position property refers to the
    // component by it.
    banner->addComponent(body, "Spatial");
    banner->addComponent(render, "Render");
    banner->initialize(kRaceStartName);
}

std::shared_ptr<TaskList> SpeedRaceBaseChallenge::createTaskList() {
    auto list = std::make_shared<TaskList>("Waypoints");
    for (std::int32_t i = 0; i < checkpointsNum; ++i) {
        // Keys count from 0 and labels from 1: "chp0" is shown as "Waypoint 1".
        list->addTask(kTaskPrefix + std::to_string(i), "Waypoint " + std::to_string(i + 1));
    }
    return list;
}

// Sets the gap afresh from the current spacing plus a whole number of random px: spacing 500,
// delta 200 and a draw of 0.25 give 550.
void SpeedRaceBaseChallenge::_resetSpawnDist() {
    _distToNewBonus =
        _bonusSpawnDist + static_cast<std::int32_t>(platform::Random::shared().next() * _bonusSpawnDistDelta);
}

void SpeedRaceBaseChallenge::_createNextCheckpoint() {
    // Positions add up from the previous waypoint, not from the rocket, so overshooting doesn't
    // shift the course: a dist of 2000 gives 2000, 4000, 6000.
    _lastX += dist;
    ChallengeFlight::moveMark({_lastX, WAYPOINT_Y}, &buildWaypoint);
}

void SpeedRaceBaseChallenge::_deleteCheckpoint() {
    ChallengeFlight::destroy(ChallengeFlight::CHECKPOINT);
}

void SpeedRaceBaseChallenge::update() {
    // Once either flag is set nothing more runs, so the clock can't fail a race that is already
    // finished.
    if (completed || failed) {
        return;
    }
    --_timeLeft;
    // Zero still counts as in time: a clock of 1 survives one update at 0 and fails on the next at
    // -1.
    if (_timeLeft < 0) {
        onFail();
        return;
    }
    const auto rocket = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    const auto waypoint = ChallengeFlight::positionOf(ChallengeFlight::CHECKPOINT);
    // While the rocket or the waypoint can't be found, only the clock runs.
    if (rocket && waypoint) {
        const platform::Point at = rocket->position();
        if (auto border = platform::lookup<SpRaceBorderComponent>("game", kBorder)) {
            border->positionX(at.x);
        }
        if (checkCeiling(at.y)) {
            return;
        }
        if (at.x > waypoint->x) {
            // The index is zero-based: with 3 waypoints, 0 and 1 are passed for extra time and 2
            // finishes the race.
            if (_currentCheckpoint >= checkpointsNum - 1) {
                finish();
                return;
            }
            passWaypoint();
        }
        _updateBonuses(*rocket);
    }
    if (auto ui = ChallengeFlight::display()) {
        ui->updateTimer(_timeLeft);
    }
}

// Counts consecutive updates above the ceiling and uses that count as the warning clip's frame.
// Coming back down to MAX_Y or lower clears it, so separate short climbs don't add up.
bool SpeedRaceBaseChallenge::checkCeiling(double rocketY) {
    if (rocketY >= MAX_Y) {
        _warningCount = 0;
        if (_warning) {
            _warning->setVisible(false);
        }
        return false;
    }
    ++_warningCount;
    // With no warning clip there is no frame count to measure against, so the ceiling never fails
    // the race.
    if (!_warning) {
        return false;
    }
    if (_warningCount == 1) {
        _warning->setVisible(true);
    }
    _warning->gotoAndStop(_warningCount);
    // The clip's length is the time allowed: 90 frames mean failure on the 90th update in a row
    // above the ceiling. The count rises by one each time, so it can't step over the last frame.
    if (_warningCount == _warning->totalFrames()) {
        onFail();
        return true;
    }
    return false;
}

void SpeedRaceBaseChallenge::passWaypoint() {
    // Marks the task before the index moves on; the other way round, the tick would land on the
    // next waypoint.
    ChallengeFlight::markTask(kTaskPrefix + std::to_string(_currentCheckpoint), true);
    ++_currentCheckpoint;
    _timeLeft += bonusTime;
    if (auto ui = ChallengeFlight::display()) {
        ui->timeAddedToTimer();
    }
    _createNextCheckpoint();
}

void SpeedRaceBaseChallenge::finish() {
    ChallengeFlight::markTask(kTaskPrefix + std::to_string(_currentCheckpoint), true, true);
    if (auto ui = ChallengeFlight::display()) {
        ui->removeTimer();
    }
    if (auto border = platform::lookup<SpRaceBorderComponent>("game", kBorder)) {
        border->hideBorder();
        if (auto game = ChallengeFlight::find("game")) {
            game->removeComponent(kBorder);
        }
    }
    completed = true;
    ChallengeFlight::stopArrows();
    ChallengeFlight::announce(ChallengeFlight::COMPLETE_MESSAGE);
    dropWarning();
    _deleteCheckpoint();
    _deleteBonuses();
}

void SpeedRaceBaseChallenge::dropWarning() {
    if (_warning) {
        _warning->setVisible(false);
        _warning->removeFromParent();
        _warning.reset();
    }
}

void SpeedRaceBaseChallenge::_updateBonuses(const platform::PhysicsBodyComponent& rocket) {
    const platform::Point at = rocket.position();
    // Flying right uses up the gap and flying back left restores it. The last x starts at 0, so
    // the first call also counts the rocket's starting x.
    _distToNewBonus -= at.x - _lastRocketX;
    _lastRocketX = at.x;
    if (_distToNewBonus <= 0) {
        // Any overshoot is dropped rather than carried over, and at most one marker appears per
        // update.
        _resetSpawnDist();
        addBonus({at.x + kMarkerAhead, std::floor(kMarkerLowY + platform::Random::shared().next() * MAX_Y)});
    }
    const auto destroyer = platform::lookup<EntityDestroyerComponent>("game", "destroyer");
    std::erase_if(_bonuses, [&](const std::string& marker) {
        const auto where = ChallengeFlight::positionOf(marker);
        // A marker whose position is gone no longer exists, so only its name is left to drop.
        if (!where) {
            return true;
        }
        if (where->x < at.x - kMarkerBehind) {
            if (destroyer) {
                destroyer->addEntity(marker);
            }
            return true;
        }
        return false;
    });
}

void SpeedRaceBaseChallenge::addBonus(platform::Point point) {
    // Cutting the product to a whole number picks the kind: a draw of 0.3 gives 0 and 0.7 gives 1.
    const auto kind = static_cast<std::int32_t>(platform::Random::shared().next() * kMarkerKinds);
    if (auto marker = BonusBuilder::instance().createSpeedRaceBonus(kind, point)) {
        _bonuses.push_back(marker->name());
    }
}

void SpeedRaceBaseChallenge::removeBonus(const std::string& bonusName) {
    std::erase(_bonuses, bonusName);
}

void SpeedRaceBaseChallenge::_deleteBonuses() {
    for (const auto& marker : _bonuses) {
        ChallengeFlight::destroy(marker);
    }
    _bonuses.clear();
}

void SpeedRaceBaseChallenge::submit(const std::string& event, const std::string& argument) {
    // The argument is the marker's entity name; the event is used up here and doesn't reach the
    // base class.
    if (event == "picked") {
        removeBonus(argument);
        return;
    }
    BaseChallenge::submit(event, argument);
}

// A caller may pass the display to mark as failed; otherwise the flight's own is looked up. With
// neither, the rest of the teardown still runs.
void SpeedRaceBaseChallenge::onFail(UIComponent* display) {
    if (!display) {
        display = ChallengeFlight::display().get();
    }
    if (display) {
        display->removeTimer();
        display->setTaskListFailed();
    }
    if (auto border = platform::lookup<SpRaceBorderComponent>("game", kBorder)) {
        border->hideBorder();
        if (auto game = ChallengeFlight::find("game")) {
            game->removeComponent(kBorder);
        }
    }
    ChallengeFlight::stopArrows();
    dropWarning();
    _deleteCheckpoint();
    _deleteBonuses();
    failed = true;
    ChallengeFlight::announce(ChallengeFlight::FAILED_MESSAGE);
}

}  // namespace velmorra
