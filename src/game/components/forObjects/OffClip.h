#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Component;
class Entity;
}  // namespace platform

namespace velmorra {

/// Plays the "off" part of the clip shown by an entity's renderer `renderer`, and runs `done` when the
/// clip signals its end, while `owner` lives. Gives false, running nothing, without such a clip.
bool playOff(const platform::Entity& entity, std::string_view renderer,
             const std::shared_ptr<platform::Component>& owner, std::function<void()> done = {});

}  // namespace velmorra
