#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "info/challenges/BaseChallenge.h"
#include "platform/core/Geometry.h"

namespace platform {
class MovieClip;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// A timed horizontal race close to the ground: through a row of waypoints to the right under a
/// height ceiling, with speed-up and slow-down markers appearing ahead of the rocket. Passing a
/// waypoint is decided by x alone.
class SpeedRaceBaseChallenge : public BaseChallenge {
  public:
    /// The ceiling, world y; higher up (smaller y) counts as too high.
    static constexpr double MAX_Y = -250;
    /// Every waypoint's y: the ground offset less 250 px.
    static constexpr double WAYPOINT_Y = 150;

    explicit SpeedRaceBaseChallenge(const XMLData& row);

    void reset() override;
    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;
    void update() override;
    void onFail(UIComponent* display = nullptr) override;

    std::int32_t checkpointsNum = 1;
    /// px between waypoints.
    double dist = 0;
    /// Clock counts at the start, and added per waypoint before the last.
    std::int32_t time = 0;
    std::int32_t bonusTime = 0;

    std::int32_t timeLeft() const { return _timeLeft; }
    const std::vector<std::string>& bonuses() const { return _bonuses; }
    double distToNewBonus() const { return _distToNewBonus; }

  protected:
    void _createRaceStart();
    void _resetSpawnDist();
    void _updateBonuses(const platform::PhysicsBodyComponent& rocket);
    void _deleteBonuses();
    static void _deleteCheckpoint();
    void addBonus(platform::Point point);
    void removeBonus(const std::string& bonusName);
    void _createNextCheckpoint();

  private:
    /// Ceiling frames; true when the race failed on this one.
    bool checkCeiling(double rocketY);
    void passWaypoint();
    void finish();
    void dropWarning();

    /// px, as the row gives it; every flight starts from it.
    double _bonusSpawnDistRow = 0;
    double _bonusSpawnDist = 0;
    double _bonusSpawnDistDelta = 0;
    std::int32_t _timeLeft = 0;
    std::int32_t _currentCheckpoint = 0;
    double _lastX = 0;
    double _lastRocketX = 0;
    double _distToNewBonus = 0;
    std::vector<std::string> _bonuses;
    std::int32_t _warningCount = 0;
    std::shared_ptr<platform::MovieClip> _warning;
};

}  // namespace velmorra
