#pragma once

#include <memory>

#include "game/components/misc/DisplayContainerRenderer.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// "windAr" on "Rocket": one arrow beside the rocket that shows a gust's side and strength, frame 1 the
/// weakest. Hidden while there is no wind.
class WindArrowsComponent : public DisplayContainerRenderer {
  public:
    WindArrowsComponent();

    /// Show or hide the rocket's "windAr", when it has one.
    static void show();
    static void hide();

    /// Visible again as it last was.
    void showArrow();
    void hideArrow();
    /// Sets the arrow for a gust; 0 hides it. Positive blows to the right.
    void updateWind(double power);

    const std::shared_ptr<platform::MovieClip>& arrow() const { return _arrow; }

  private:
    std::shared_ptr<platform::MovieClip> _arrow;
};

}  // namespace velmorra
