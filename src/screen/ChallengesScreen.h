#pragma once

#include <memory>
#include <string>

#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

class BaseChallenge;
class HelpPage;

/// The list of challenges: one tile per challenge of the catalogue on the window (`ChallangesWindow`),
/// bound by the challenge's id. A tile the art does not place is laid out here, in rows of four on the
/// window's card. Registered for the run; no control of the game leads here.
class ChallengesScreen : public BasicScreen {
  public:
    ChallengesScreen();
    ~ChallengesScreen() override;

    void init() override;
    void onShow() override;
    void onHide() override;

    /// Shows the help page of `type` unless it was seen before, or `force` is set.
    void showHelp(const std::string& type, bool force = false);

  protected:
    void onGameClick(platform::Event& event) override;
    void onUpgradesClick(platform::Event& event) override;

  private:
    /// A tap on a challenge's image: it closes an open help page and selects nothing.
    void onClick(BaseChallenge& challenge, bool withSound = true);
    void placeTiles();
    void bindChallenges(bool withHandlers);
    void releaseChallenges();
    static void clearSelection();

    std::string _helpType;
    std::shared_ptr<HelpPage> _helpMov;
};

}  // namespace velmorra
