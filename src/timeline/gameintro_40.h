#pragma once

#include <array>

#include "platform/display/MovieClip.h"

namespace velmorra {

/// The story intro inside the main menu window (as its child `storyplay`). It pauses at three points,
/// where the menu offers to play on; at its end it sends the menu window to the menu proper.
class gameintro_40 : public platform::MovieClip {
  public:
    static constexpr std::array<int, 3> kPausePoints = {60, 193, 409};
    static constexpr int kEndFrame = 500;
    /// The menu window's frame that shows the menu itself.
    static constexpr int kMenuFrame = 2;

    gameintro_40(std::shared_ptr<const platform::ClipDefinition> definition, platform::SymbolFactory symbols)
        : MovieClip(std::move(definition), std::move(symbols)) {}

    /// Whether the intro rests at one of its pause points.
    bool isPaused() const;

  protected:
    void frameEntered(int frame) override;
};

}  // namespace velmorra
