#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/entity/Entity.h"

namespace platform {

/// A text path to a property of a component on the entity that holds the reference:
/// "@" + component name + "." + property name, e.g. "@Spatial.position" (a Point, px) or
/// "@Spatial.rotation" (degrees). The path is resolved at each use, so a component replaced under the
/// same name is followed. A path of any other shape, or the empty path, refers to nothing.
class PropertyReference {
  public:
    PropertyReference() = default;
    explicit PropertyReference(std::string_view path);

    bool empty() const { return _component.empty(); }
    const std::string& path() const { return _path; }
    const std::string& componentName() const { return _component; }
    const std::string& propertyName() const { return _property; }

    /// The value on `owner`, or nothing when the component, the property or the type does not match.
    template <class T>
    std::optional<T> read(const Entity& owner) const {
        if (empty()) {
            return std::nullopt;
        }
        const std::shared_ptr<Component> target = owner.component(_component);
        return target ? target->property<T>(_property) : std::nullopt;
    }
    /// False, changing nothing, when there is no writable property of that type at the path.
    template <class T>
    bool write(const Entity& owner, const T& value) const {
        if (empty()) {
            return false;
        }
        const std::shared_ptr<Component> target = owner.component(_component);
        return target && target->setProperty(_property, value);
    }

  private:
    std::string _path;
    std::string _component;
    std::string _property;
};

}  // namespace platform
