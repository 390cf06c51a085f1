#pragma once

#include <memory>

#include "game/components/misc/DisplayContainerRenderer.h"

namespace velmorra {

/// "border" on "game": the speed race's ceiling, a line across the world at the race's top.
class SpRaceBorderComponent : public DisplayContainerRenderer {
  public:
    /// The race's ceiling, world y.
    static constexpr double MAX_Y = -250;

    SpRaceBorderComponent();
    void positionX(double x);
    void hideBorder();

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    std::shared_ptr<platform::DisplayObject> _line;
};

}  // namespace velmorra
