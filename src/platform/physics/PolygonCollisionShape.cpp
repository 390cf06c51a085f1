/*
 * Keeps a polygon's corners in units of half its body's size and turns them into metres when a
 * shape is described for the engine. Replacing the corners rebuilds the owner's shapes at once,
 * while resizing does so only on request and shifting not at all.
 */
#include "platform/physics/PolygonCollisionShape.h"

#include <algorithm>

#include "platform/physics/PhysicsBodyComponent.h"

namespace platform {

namespace {

template <class Key>
double extreme(const std::vector<Point>& vertices, Key key, bool largest) {
    // With no corners the search gives end iterators, which must not be dereferenced.
    if (vertices.empty()) {
        return 0.0;
    }
    const auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                                 [key](Point a, Point b) { return key(a) < key(b); });
    return key(largest ? *high : *low);
}

double xOf(Point p) {
    return p.x;
}
double yOf(Point p) {
    return p.y;
}

}  // namespace

void PolygonCollisionShape::setVertices(std::vector<Point> vertices) {
    _vertices = std::move(vertices);
    rebuildOwner();
}

void PolygonCollisionShape::resize(Point newSize, Point oldSize, bool rebuild) {
    // Keeps the outline's pixel size: a corner at 1 on a 10 px wide body is 5 px out; at 20 px it
    // becomes 0.5, still 5 px.
    for (Point& v : _vertices) {
        v.x *= oldSize.x / newSize.x;
        v.y *= oldSize.y / newSize.y;
    }
    if (rebuild) {
        rebuildOwner();
    }
}

double PolygonCollisionShape::minY() const {
    return extreme(_vertices, yOf, false);
}
double PolygonCollisionShape::maxY() const {
    return extreme(_vertices, yOf, true);
}
double PolygonCollisionShape::minX() const {
    return extreme(_vertices, xOf, false);
}
double PolygonCollisionShape::maxX() const {
    return extreme(_vertices, xOf, true);
}

void PolygonCollisionShape::shift(Point offset) {
    for (Point& v : _vertices) {
        v = v + offset;
    }
}

PhysShapeDef PolygonCollisionShape::doCreateShape() {
    PhysShapeDef def;
    def.kind = PhysShapeDef::Kind::Polygon;
    const auto body = owner();
    const Point size = body != nullptr ? body->size() : Point{};
    // A 60 px wide body at 30 px per metre gives 1 metre per unit.
    const double metresPerHalfWidth = size.x / 2.0 / (body != nullptr ? body->scale() : 1.0);
    const double metresPerHalfHeight = size.y / 2.0 / (body != nullptr ? body->scale() : 1.0);
    for (Point v : _vertices) {
        def.vertices.push_back({v.x * metresPerHalfWidth, v.y * metresPerHalfHeight});
    }
    return def;
}

}  // namespace platform
