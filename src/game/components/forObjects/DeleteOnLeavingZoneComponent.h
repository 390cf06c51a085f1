#pragma once

#include "platform/entity/Component.h"

namespace velmorra {

/// "delComp" + N on an object whose cell the spawner released: hands it to the destroyer at the first
/// tick it lies more than 700 px from the camera point in x or y, so nothing vanishes in view.
class DeleteOnLeavingZoneComponent final : public platform::TickedComponent {
  public:
    void onTick(double tickSeconds) override;
};

}  // namespace velmorra
