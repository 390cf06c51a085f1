/*
 * Turns each drawing call into one polygon with its colour and alpha, kept in call order, and
 * answers extent and hit queries from the stored points. Circles and lines are flattened as they
 * are added, so both queries see the polygon rather than the ideal shape. Neither looks at alpha:
 * a fully transparent item still counts.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr int kCircleSegments = 24;
}  // namespace

void Graphics::fillRect(const Rect& rect, Rgb color, double alpha) {
    _items.push_back({{{rect.left(), rect.top()},
                       {rect.right(), rect.top()},
                       {rect.right(), rect.bottom()},
                       {rect.left(), rect.bottom()}},
                      color,
                      alpha});
}

void Graphics::fillPolygon(std::vector<Point> points, Rgb color, double alpha) {
    _items.push_back({std::move(points), color, alpha});
}

void Graphics::fillCircle(Point centre, double radius, Rgb color, double alpha) {
    std::vector<Point> points;
    points.reserve(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kCircleSegments;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    _items.push_back({std::move(points), color, alpha});
}

void Graphics::line(Point from, Point to, double thickness, Rgb color, double alpha) {
    const Point along = to - from;
    const double length = along.length();
    // Ends that coincide give no direction, and the division below would be by zero.
    if (length <= 0.0) {
        return;
    }
    // A quarter turn of `along`, scaled to half the thickness: from (0,0) to (10,0) at thickness 4
    // it is (0,10) * 0.2 = (0,2).
    const Point side = Point{-along.y, along.x} * (thickness / 2.0 / length);
    _items.push_back({{from + side, to + side, to - side, from - side}, color, alpha});
}

Rect Graphics::bounds() const {
    bool any = false;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (const Item& item : _items) {
        for (const Point& p : item.points) {
            // The first point sets all four limits, otherwise the starting zeros would pull the
            // origin into the box.
            minX = any ? std::min(minX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxX = any ? std::max(maxX, p.x) : p.x;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Graphics::hits(Point p) const {
    for (const Item& item : _items) {
        // Even-odd crossing count along a ray towards +x.
        bool inside = false;
        const auto& pts = item.points;
        // j trails i and starts at the last point, so the closing edge is tested too; without
        // points the loop never runs.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // Horizontal edges never count as crossing, which keeps the divisor below from being
            // zero.
            const bool crosses = (pts[i].y > p.y) != (pts[j].y > p.y);
            if (crosses &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                inside = !inside;
            }
        }
        if (inside) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
