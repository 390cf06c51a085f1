#pragma once

#include <memory>

#include "platform/entity/Component.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// "changing" on "Rocket" once the body is gone: plays the head's engine unfolding and, when the
/// animation rests on its last frame, makes the head engine the rocket's "Engine" (in place of the
/// stand-in of a separation) and shows the fuel gauge again. Then it removes itself.
class ChangingEnginesComponent : public platform::TickedComponent {
  public:
    ChangingEnginesComponent();

    void onTick(double tickSeconds) override;

  protected:
    void onAdd() override;

  private:
    void leave();
    static std::shared_ptr<platform::MovieClip> holder();
};

}  // namespace velmorra
