#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"

namespace platform {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

/// Finds what a player would touch by name: child names joined by dots (`pauseWnd.continueBtn`), the
/// first name matched anywhere below `root` (depth first, in child order), the rest child by child.
/// Null when nothing matches.
std::shared_ptr<DisplayObject> findOnDisplay(const DisplayObjectContainer& root, std::string_view path);

/// Where a finger lands on an object, or why it cannot.
struct TouchSpot {
    std::optional<Point> scene;
    std::string error;
};

/// A point of the scene where a tap reaches `object` through the stage's hit testing: on the object, on
/// the screen and not covered by anything above it. Fails when the object is off the display, hidden
/// (itself or an ancestor), entirely off the screen or covered.
TouchSpot touchSpotOf(Stage& stage, const DisplayObject& object);

}  // namespace platform
