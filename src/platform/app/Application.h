#pragma once

#include <memory>

namespace platform {

class Stage;

/// The game as a host runs it. The host makes the run, its device, stage and asset library, then makes
/// the application through `velmorra::createApplication` and starts it; from then on the game lives in
/// the stage's events and the process manager, which the frame loop drives.
class Application {
  public:
    virtual ~Application() = default;

    /// Once, before the first frame, with the stage empty and the device in place.
    virtual void start(Stage& stage) = 0;
    /// Once, when the player closes the window (or a driver's input ends), before the run is torn down.
    virtual void quit() {}
};

}  // namespace platform

namespace velmorra {

/// Made by the game library: the game itself.
std::unique_ptr<platform::Application> createApplication();

}  // namespace velmorra
