/*
 * Supplies the larger rectangle and matrix operations behind placing, nesting and measuring
 * transformed shapes.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace platform {

Rect Rect::united(const Rect& o) const {
    // Without the empty checks, a zero rectangle at the origin would stretch the result to reach
    // (0, 0).
    if (o.empty()) {
        return *this;
    }
    if (empty()) {
        return o;
    }
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

// Scaling comes first, so each scale factor stays with its own column. At 90 degrees and scale 1,
// (1, 0) maps to (0, 1), which is down the screen.
Matrix Matrix::pose(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const double cosR = std::cos(radians);
    const double sinR = std::sin(radians);
    return {cosR * scaleX, sinR * scaleX, -sinR * scaleY, cosR * scaleY, x, y};
}

// The inner translation passes through this matrix's linear part before this translation is added,
// so the order of operands matters.
Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // A scale of 0 on either axis gives determinant 0; returning here avoids dividing by it.
    if (det == 0.0 || !std::isfinite(det)) {
        return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    }
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::applyBounds(const Rect& r) const {
    // Rotation or negative scale can make any corner the outermost, so all four are measured. A
    // quarter turn takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Point corners[] = {apply({r.left(), r.top()}), apply({r.right(), r.top()}),
                             apply({r.left(), r.bottom()}), apply({r.right(), r.bottom()})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
