#pragma once

#include "platform/display/MovieClip.h"

namespace platform {
class Event;
}

namespace velmorra {

/// A point the artists place to line things up; it takes itself away as soon as it reaches the stage.
class PointImg : public platform::MovieClip {
  public:
    PointImg(std::shared_ptr<const platform::ClipDefinition> definition, platform::SymbolFactory symbols)
        : MovieClip(std::move(definition), std::move(symbols)) {}

  protected:
    void frameEntered(int frame) override;

  private:
    void onAddedToStage(platform::Event& event);
};

}  // namespace velmorra
