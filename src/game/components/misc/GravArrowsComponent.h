#pragma once

#include <cstdint>
#include <vector>

#include "game/components/misc/DisplayContainerRenderer.h"
#include "game/components/misc/GravArrowInfo.h"

namespace velmorra {

/// "gravAr" on "Rocket" while in space: a circle round the rocket with one arrow per gravity well that
/// pulls it. Wells register each tick; the layout runs at the start of the next tick and shows exactly
/// what was registered since the one before.
class GravArrowsComponent : public DisplayContainerRenderer {
  public:
    GravArrowsComponent();

    /// Sets the alpha of the rocket's "gravAr", when it has one.
    static void show();
    static void hide();

    void registerInfo(double scale, double angleDegrees, const std::string& type);
    void addArrow();
    void removeArrow();
    void positionArrow();

    void onFrame(double frameSeconds) override;

  protected:
    void onRemove() override;

  private:
    std::vector<GravArrowInfo> _infos;
};

}  // namespace velmorra
