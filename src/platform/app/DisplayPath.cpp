/*
 * Turns a dotted name into a display object, and a display object into a point where a tap would
 * reach it. The name search walks down the tree through containers, while the tap search walks up
 * through parents and asks the stage what lies under a set of trial points. Neither changes the
 * tree, so an answer holds only until the display next changes.
 */
#include "platform/app/DisplayPath.h"

#include <vector>

#include "platform/display/Stage.h"

namespace platform {

namespace {

/// Points tried across an object's bounds, centre first, so that a ring or an L-shape is still found.
constexpr int kProbeSteps = 8;

// Takes one name off the front of `rest` per turn: from "a.b" it steps to child "a", then to its
// child "b". An empty `rest` returns `from` itself, and a missing child or a non-container with
// names left ends in null.
std::shared_ptr<DisplayObject> resolveRest(std::shared_ptr<DisplayObject> from, std::string_view rest) {
    while (from && !rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        auto* container = dynamic_cast<DisplayObjectContainer*>(from.get());
        from = container != nullptr ? container->getChildByName(name) : nullptr;
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return from;
}

std::shared_ptr<DisplayObject> search(const DisplayObjectContainer& root, std::string_view first,
                                      std::string_view rest) {
    for (const auto& child : root.children()) {
        if (child->name() == first) {
            // A matching first name is not final. If the rest of the path fails below this child,
            // the search goes on inside it and then among its later siblings, so a second object
            // of the same name can still answer.
            if (auto found = resolveRest(child, rest)) {
                return found;
            }
        }
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
            if (auto found = search(*container, first, rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool shown(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->visible()) {
            return false;
        }
    }
    return true;
}

/// True when `inner` is `outer` or lies inside it.
bool within(const DisplayObject* inner, const DisplayObject& outer) {
    for (; inner != nullptr; inner = inner->parent()) {
        if (inner == &outer) {
            return true;
        }
    }
    return false;
}

/// A tap at `scene` lands on `object`: on it or its children, or, for what passes its taps up (a
/// picture), on the parent that takes them while the picture itself is under the finger.
bool reaches(Stage& stage, const DisplayObject& object, Point scene) {
    const std::shared_ptr<DisplayObject> hit = stage.hitTarget(scene);
    if (!hit) {
        return false;
    }
    if (within(hit.get(), object)) {
        return true;
    }
    // Here the hit is an ancestor that took the tap for `object`. The object's own hit test is
    // still needed, since the ancestor may also be hit at points well away from it.
    return !object.receivesTaps() && within(&object, *hit) && object.hitTestPoint(scene);
}

}  // namespace

std::shared_ptr<DisplayObject> findOnDisplay(const DisplayObjectContainer& root, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    return search(root, first, rest);
}

TouchSpot touchSpotOf(Stage& stage, const DisplayObject& object) {
    if (object.stage() != &stage) {
        return {std::nullopt, "not on the display"};
    }
    if (!shown(object)) {
        return {std::nullopt, "invisible"};
    }
    const Rect bounds = object.getBounds(stage);
    const Rect screen{0.0, 0.0, stage.stageWidth(), stage.stageHeight()};
    if (bounds.empty() || !bounds.intersects(screen)) {
        return {std::nullopt, "off the screen"};
    }
    // The centre goes first as the preferred answer. The grid then tries the middles of 9 by 9
    // cells, which keeps off the edges: for bounds 90 wide starting at 0, the columns fall at 5,
    // 15 and so on up to 85.
    std::vector<Point> probes{{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}};
    for (int row = 0; row <= kProbeSteps; ++row) {
        for (int column = 0; column <= kProbeSteps; ++column) {
            probes.push_back({bounds.x + bounds.width * (column + 0.5) / (kProbeSteps + 1),
                              bounds.y + bounds.height * (row + 0.5) / (kProbeSteps + 1)});
        }
    }
    bool onScreen = false;
    for (const Point& probe : probes) {
        if (!screen.contains(probe)) {
            continue;
        }
        onScreen = true;
        if (reaches(stage, object, probe)) {
            return {probe, {}};
        }
    }
    // Bounds that overlap the screen by a sliver may have no probe on it, which counts as off the
    // screen. "covered" needs at least one visible probe that failed to reach the object.
    return {std::nullopt, onScreen ? "covered" : "off the screen"};
}

}  // namespace platform
