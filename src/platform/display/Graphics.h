#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"

namespace platform {

/// Solid vector drawing for bars, blips and overlays: filled rectangles, polygons and circles, and
/// lines. Coordinates are the owner's; alpha 0..1.
class Graphics {
  public:
    void clear() { _items.clear(); }
    void fillRect(const Rect& rect, Rgb color, double alpha = 1.0);
    /// A filled polygon; convex or not, its inside is by the even-odd rule for hits, and it is drawn as
    /// a fan from its first point, so keep drawn polygons convex.
    void fillPolygon(std::vector<Point> points, Rgb color, double alpha = 1.0);
    void fillCircle(Point centre, double radius, Rgb color, double alpha = 1.0);
    void line(Point from, Point to, double thickness, Rgb color, double alpha = 1.0);

    bool empty() const { return _items.empty(); }
    Rect bounds() const;
    bool hits(Point p) const;

    /// A drawn item as convex polygons ready to draw.
    struct Item {
        std::vector<Point> points;
        Rgb color = 0;
        double alpha = 1.0;
    };
    const std::vector<Item>& items() const { return _items; }

  private:
    std::vector<Item> _items;
};

}  // namespace platform
