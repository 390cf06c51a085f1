#pragma once

#include "info/challenges/RaceChallange.h"

namespace velmorra {

/// The race whose clock and first mark start only when the rocket reaches space; leaving space before
/// the last mark fails it.
class CosmoRaceChallange : public RaceChallange {
  public:
    using RaceChallange::RaceChallange;

    void reset() override;
    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;
    void update() override;

  private:
    bool _spaceReached = false;
};

}  // namespace velmorra
