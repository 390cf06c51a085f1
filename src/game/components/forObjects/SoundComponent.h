#pragma once

#include <memory>

#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

class SoundHandler;

/// "snd": an obstacle's looping sound, heard only within 1000 px of the rocket, louder as it comes
/// nearer and panned to its side. The sound goes with the component.
class SoundComponent final : public platform::FrameComponent {
  public:
    /// Takes the handler and stops it until the rocket comes near.
    explicit SoundComponent(std::shared_ptr<SoundHandler> sound);

    const std::shared_ptr<SoundHandler>& sound() const { return _sound; }
    void onFrame(double frameSeconds) override;

  protected:
    void onRemove() override;

  private:
    std::shared_ptr<SoundHandler> _sound;
    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
