// What the programs run until the game library provides its own `createApplication`: an empty stage.
// The definition is weak and alone in its file, so the game's definition replaces it at link time.

#include "platform/app/Application.h"

namespace platform {
namespace {

class EmptyApplication final : public Application {
  public:
    void start(Stage&) override {}
};

}  // namespace
}  // namespace platform

namespace velmorra {

__attribute__((weak)) std::unique_ptr<platform::Application> createApplication() {
    return std::make_unique<platform::EmptyApplication>();
}

}  // namespace velmorra
