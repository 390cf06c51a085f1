#pragma once

#include <cstdint>

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// Climb to an altitude, then land: the landing after the altitude completes the flight.
class ReturnChallange : public BaseChallenge {
  public:
    explicit ReturnChallange(const XMLData& row);

    void reset() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;
    void update() override;

    /// px, as −y.
    std::int32_t altitude = 0;

  private:
    bool _reached = false;
};

}  // namespace velmorra
