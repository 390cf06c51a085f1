#pragma once

#include <cstdint>

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// A timed chain of checkpoint marks in the open sky, placed alternately right and left of the last;
/// each mark touched before the last adds time.
class RaceChallange : public BaseChallenge {
  public:
    explicit RaceChallange(const XMLData& row);

    void reset() override;
    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;
    void update() override;
    void onFail(UIComponent* display = nullptr) override;

    std::int32_t checkpointsNum = 1;
    /// px between marks.
    std::int32_t dist = 0;
    /// degrees
    std::int32_t minAngle = 0;
    std::int32_t maxAngle = 0;
    std::int32_t minHeight = 0;
    /// Clock counts at the start, and added per mark before the last.
    std::int32_t time = 0;
    std::int32_t bonusTime = 0;

    std::int32_t timeLeft() const { return _timeLeft; }

  protected:
    /// Ticks the clock; false once it has run out (the failure routine then ran).
    bool countDown();
    void _createNextCheckpoint();
    static void _deleteCheckpoint();
    void addTaskLines(TaskList& list) const;

  private:
    /// Side of the next mark: −1 left, 1 right; kept from flight to flight.
    std::int32_t _chCreateDir = 1;
    std::int32_t _timeLeft = 0;
    std::int32_t _currentCheckpoint = 0;
    double _lastX = 0;
    double _lastY = 0;
};

}  // namespace velmorra
