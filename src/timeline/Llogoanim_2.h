#pragma once

#include "platform/display/MovieClip.h"

namespace velmorra {

/// The logo animation of the intro. Its last frame ends the intro: it stops and sends the root
/// timeline on to the hand-over.
class Llogoanim_2 : public platform::MovieClip {
  public:
    static constexpr int kEndFrame = 151;

    Llogoanim_2(std::shared_ptr<const platform::ClipDefinition> definition, platform::SymbolFactory symbols)
        : MovieClip(std::move(definition), std::move(symbols)) {}

  protected:
    void frameEntered(int frame) override;
};

}  // namespace velmorra
