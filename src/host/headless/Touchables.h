#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace host {

/// Something a player could touch now, and a point of the scene where a tap reaches it.
struct Touchable {
    std::weak_ptr<platform::DisplayObject> object;
    std::string name;
    platform::Point scene;
};

/// Every object on the display that a finger can reach and that answers to one: it listens for taps
/// or presses, or it is a button or a slider. The stage itself is left out, as it takes every tap.
/// Objects are listed parents first, in child order.
std::vector<Touchable> touchablesOn(platform::Stage& stage);

}  // namespace host
