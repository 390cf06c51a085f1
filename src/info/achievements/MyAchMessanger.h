#pragma once

#include "upg_ach_game/player/AchMessenger.h"

namespace velmorra {

class BaseChallenge;

/// The game's achievement pop-ups, stacked under one another and all playing at once, each with its
/// sound; an achievement that carries no bonus completes without one.
class MyAchMessanger : public AchMessenger {
  public:
    static constexpr const char* kSound = "lib.sounds.AchievementSnd";

    MyAchMessanger();

    void createAchMessage(Achievement& achievement) override;
    void createMissionMessage(BaseChallenge& /*challenge*/) {}
};

}  // namespace velmorra
