/*
 * Walks the display tree from the stage down and lists what a finger could use now. An object is
 * listed when it answers touch and a scene point that reaches it can be found. A hidden object is
 * skipped with everything inside it, while a visible one that answers no touch still has its
 * children searched.
 */
#include "host/headless/Touchables.h"

#include <array>
#include <string_view>

#include "platform/app/DisplayPath.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Slider.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace host {

namespace {

using platform::TouchEvent;

/// The events by which game code hears a finger on an object.
constexpr std::array<std::string_view, 6> kTouchTypes{
    TouchEvent::CLICK,       TouchEvent::MOUSE_DOWN, TouchEvent::MOUSE_UP,
    TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END,  TouchEvent::TOUCH_TAP,
};

// For a button the enabled flag alone decides, so a disabled one is left out even if it has touch
// listeners.
bool answersTouch(const platform::DisplayObject& object) {
    if (const auto* button = dynamic_cast<const platform::SimpleButton*>(&object)) {
        return button->enabled();
    }
    if (dynamic_cast<const platform::Slider*>(&object) != nullptr) {
        return true;
    }
    for (std::string_view type : kTouchTypes) {
        if (object.hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

void collect(platform::Stage& stage, const platform::DisplayObjectContainer& parent,
             std::vector<Touchable>& found) {
    for (const auto& child : parent.children()) {
        if (!child->visible()) {
            continue;
        }
        if (answersTouch(*child)) {
            // No scene point means that no tap would reach the object, so it is left out.
            if (const platform::TouchSpot spot = platform::touchSpotOf(stage, *child); spot.scene) {
                found.push_back({child, child->name(), *spot.scene});
            }
        }
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
            collect(stage, *container, found);
        }
    }
}

}  // namespace

std::vector<Touchable> touchablesOn(platform::Stage& stage) {
    std::vector<Touchable> found;
    // The stage goes in as the parent, so its children are tested but it is not.
    collect(stage, stage, found);
    return found;
}

}  // namespace host
