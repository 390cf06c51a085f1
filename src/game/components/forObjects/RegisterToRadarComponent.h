#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// "reg": shows its entity on the radar, as a blip of its radar code at its place of this tick.
class RegisterToRadarComponent final : public platform::TickedComponent {
  public:
    explicit RegisterToRadarComponent(std::int32_t type) : _type(type) {}

    void changeType(std::int32_t type) { _type = type; }
    std::int32_t type() const { return _type; }

    void onTick(double tickSeconds) override;

  private:
    std::int32_t _type;
};

}  // namespace velmorra
