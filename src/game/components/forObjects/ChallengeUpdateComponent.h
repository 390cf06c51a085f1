#pragma once

#include <memory>

#include "platform/entity/Component.h"

namespace velmorra {

class BaseChallenge;

/// "chalUpd" on "game" while a challenge is selected: runs the challenge's own step once per
/// displayed frame, so its counters go by frames, not ticks.
class ChallengeUpdateComponent final : public platform::FrameComponent {
  public:
    explicit ChallengeUpdateComponent(std::shared_ptr<BaseChallenge> challenge)
        : _challenge(std::move(challenge)) {}

    void onFrame(double frameSeconds) override;

  protected:
    void onRemove() override { _challenge.reset(); }

  private:
    std::shared_ptr<BaseChallenge> _challenge;
};

}  // namespace velmorra
