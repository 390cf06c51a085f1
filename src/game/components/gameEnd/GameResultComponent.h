#pragma once

#include <memory>

#include "platform/entity/Component.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

class ResultScreen;

/// "result" on "game": holds the result panel, which pays the flight as it opens, and steps its count-up
/// every tick until the panel's buttons end the flight.
class GameResultComponent : public platform::TickedComponent {
  public:
    /// `landed`: the rocket ended under world y 0, which earns the landing bonus.
    GameResultComponent(const std::shared_ptr<platform::MovieClip>& resultClip, bool landed);

    void onTick(double tickSeconds) override;

    bool landed() const { return _landed; }
    const std::shared_ptr<ResultScreen>& resultScreen() const { return _resultScreen; }

  private:
    bool _landed;
    std::shared_ptr<ResultScreen> _resultScreen;
};

}  // namespace velmorra
