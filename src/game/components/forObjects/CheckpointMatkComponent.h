#pragma once

#include "platform/entity/Component.h"

namespace velmorra {

/// "check": a challenge's checkpoint mark, reached when the rocket comes within its radius. The mark
/// plays its "off" part and tells the challenge at the part's end.
class CheckpointMatkComponent final : public platform::TickedComponent {
  public:
    /// px.
    static constexpr double RADIUS = 180;

    void onTick(double tickSeconds) override;

    /// Reached; a challenge that moves the mark sets it back.
    bool _off = false;
};

}  // namespace velmorra
