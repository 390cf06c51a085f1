#pragma once

#include <memory>

#include "platform/app/Application.h"

namespace velmorra {

class Preloader;

/// The game as the host runs it: registers the game's clip classes and puts the root timeline on the
/// stage, from which everything else starts.
class GameApplication : public platform::Application {
  public:
    void start(platform::Stage& stage) override;

  private:
    std::shared_ptr<Preloader> _root;
};

}  // namespace velmorra
