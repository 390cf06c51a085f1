#pragma once

#include "info/challenges/MissileChallange.h"

namespace velmorra {

/// The missile challenge whose target appears only once the rocket reaches space; leaving space before
/// the hit fails it.
class CosmoMissileChallange : public MissileChallange {
  public:
    using MissileChallange::MissileChallange;

    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;

  private:
    bool _spaceReached = false;
};

}  // namespace velmorra
