#pragma once

#include <cstdint>
#include <string>

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// Ram one target placed at a random spot from (0, −minHeight). The rocket flies with a tenth of its
/// hit points, and the hit destroys it, which ends the flight.
class MissileChallange : public BaseChallenge {
  public:
    explicit MissileChallange(const XMLData& row);

    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;
    void onFail(UIComponent* display = nullptr) override;

    /// px
    std::int32_t dist = 0;
    std::int32_t distMod = 0;
    /// degrees
    std::int32_t minAngle = 0;
    std::int32_t maxAngle = 0;
    std::int32_t minHeight = 0;
    std::string objType;

  protected:
    void placeTarget();
    static void _deleteTarget();
};

}  // namespace velmorra
