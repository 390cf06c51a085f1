#pragma once

#include <string>
#include <utility>

#include "game/components/forObjects/OnceOnHitComponent.h"

namespace velmorra {

/// Counts one hit of a kind of obstacle ("objHit", "ufoHit", "allyHit") at its first rocket contact.
class SendOnceOnHitComponent final : public OnceOnHitComponent {
  public:
    explicit SendOnceOnHitComponent(std::string stat) : _stat(std::move(stat)) {}

  protected:
    void act() override;

  private:
    /// The statistic variable that hears 1.
    std::string _stat;
};

}  // namespace velmorra
