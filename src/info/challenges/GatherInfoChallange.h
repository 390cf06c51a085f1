#pragma once

#include <cstdint>
#include <memory>

#include "info/challenges/BaseChallenge.h"

namespace platform {
class Entity;
}

namespace velmorra {

/// Stay near a chain of objects until each one's information is gathered. Each object is placed at a
/// random spot from the previous one; a gathered object stays in the world as an ordinary obstacle.
class GatherInfoChallange : public BaseChallenge {
  public:
    explicit GatherInfoChallange(const XMLData& row);

    void reset() override;
    void prepair() override;
    std::shared_ptr<TaskList> createTaskList() override;
    void submit(const std::string& event, const std::string& argument = {}) override;

    std::int32_t checkpointsNum = 1;
    /// px
    std::int32_t dist = 0;
    std::int32_t distMod = 0;
    /// degrees
    std::int32_t minAngle = 0;
    std::int32_t maxAngle = 0;
    /// The chain starts from (0, −minHeight), px.
    std::int32_t minHeight = 0;
    std::string objType;

  private:
    void placeNext();

    std::int32_t _currentCheckpoint = 0;
    double _lastX = 0;
    double _lastY = 0;
    /// The object being gathered; the flight's entities own it.
    std::weak_ptr<platform::Entity> _object;
};

}  // namespace velmorra
