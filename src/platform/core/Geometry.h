#pragma once

#include <cmath>

namespace platform {

/// A point or a vector in pixels (y grows downwards), unless a caller documents other units.
struct Point {
    double x = 0.0;
    double y = 0.0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point a, Point b) = default;
    double length() const { return std::hypot(x, y); }
};

/// An axis-aligned rectangle: top-left corner and size.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const Rect&, const Rect&) = default;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0.0 || height <= 0.0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    /// The smallest rectangle holding both; an empty operand adds nothing.
    Rect united(const Rect& o) const;
};

/// An affine transform: (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    /// Scale, then rotate (degrees, clockwise on screen), then translate: the pose of a display object.
    static Matrix pose(double x, double y, double scaleX, double scaleY, double rotationDegrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform applied after `inner`.
    Matrix operator*(const Matrix& inner) const;
    /// The inverse; a singular matrix gives the matrix that sends everything to the origin.
    Matrix inverted() const;
    /// The bounds of a rectangle after the transform.
    Rect applyBounds(const Rect& r) const;
};

}  // namespace platform
