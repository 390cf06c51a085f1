#pragma once

#include <cstdint>
#include <string>

#include "game/components/misc/DisplayContainerRenderer.h"

namespace velmorra {

/// "arrows" on "Rocket": arrows round the rocket that point to a challenge's targets, each labelled with
/// its distance in thousands of feet. The radar resets them at the start of its tick and places one per
/// target; an arrow left over stays until a challenge removes it.
class ArrowsComponent : public DisplayContainerRenderer {
  public:
    ArrowsComponent();

    /// Sets the alpha of the rocket's "arrows", when it has one.
    static void show();
    static void hide();
    /// "6.1k" for 1234 px: tenths of thousands of feet, cut, at 200 px to 1000 ft.
    static std::string distanceText(double distancePx);

    void addArrow();
    void removeArrow();
    void resetArrows() { i = 0; }
    void positionArrow(double angleDegrees, double distancePx);

    /// Arrows placed since the last reset.
    std::int32_t i = 0;
    /// Arrows stay level (a speed race).
    bool hor = false;

  protected:
    void onRemove() override;
};

}  // namespace velmorra
