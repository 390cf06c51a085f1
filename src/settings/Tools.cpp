/*
 * Fits display objects into boxes, wraps angles and empties containers, without any state.
 */
#include "settings/Tools.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"

namespace velmorra {

namespace {
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
}  // namespace

void Tools::adjustImage(platform::DisplayObject& clip, double width, double height, bool scaleUp) {
    const platform::Rect bounds = clip.localBounds();
    // A clip of 100 by 50 in a box of 50 by 50 gets 50 / 100 = 0.5.
    const double scale = bounds.width > bounds.height ? width / bounds.width : height / bounds.height;
    const double centreX = -bounds.x - bounds.width * 0.5;
    const double centreY = -bounds.y - bounds.height * 0.5;
    if (!scaleUp && scale > 1) {
        clip.setPosition(centreX, centreY);
        return;
    }
    clip.setWidth(clip.width() * scale);
    clip.setHeight(clip.height() * scale);
    // The offset is in unscaled local units, so it shrinks or grows with the clip.
    clip.setPosition(centreX * scale, centreY * scale);
}

double Tools::modifyAngle(double angle, double add) {
    // `fmod` leaves the sum strictly between -360 and 360, so one turn is enough to correct it:
    // 170 + 30 = 200 becomes -160.
    double a = std::fmod(angle + add, kFullTurn);
    if (a > kHalfTurn) {
        a -= kFullTurn;
    }
    if (a < -kHalfTurn) {
        a += kFullTurn;
    }
    return a;
}

void Tools::clearAllChildren(platform::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        container.removeChildAt(0);
    }
}

}  // namespace velmorra
