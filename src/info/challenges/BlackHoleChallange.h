#pragma once

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// Reach space, fly into a black hole, come back to the sky. Driven by stage changes and the hole
/// alone; a lost rocket leaves it simply not completed.
class BlackHoleChallange : public BaseChallenge {
  public:
    using BaseChallenge::BaseChallenge;

    void reset() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;

  private:
    bool _space = false;
    bool _hole = false;
};

}  // namespace velmorra
