#pragma once

#include <cstdint>
#include <memory>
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
        const PropertyBase* property = resolveForReading(owner);
        if (const auto* found = property != nullptr ? property->as<T>() : nullptr) {
            return found->get();
        }
        return std::nullopt;
    }
    /// The value on the entity that `holder` is on, or nothing as above or while it is on none. This
    /// is the read a renderer makes every frame: while the holder's look-up stamp is the one of the
    /// last reading, the property found then still stands, and the entity is not even looked at.
    template <class T>
    std::optional<T> read(const Component& holder) const {
        const PropertyBase* property = _holderStamp == holder.lookupStamp() ? _resolved : resolveFor(holder);
        if (const auto* found = property != nullptr ? property->as<T>() : nullptr) {
            return found->get();
        }
        return std::nullopt;
    }
    /// False, changing nothing, when there is no writable property of that type at the path.
    template <class T>
    bool write(const Entity& owner, const T& value) const {
        const Resolved at = resolve(owner);
        const auto* found = at.property != nullptr ? at.property->as<T>() : nullptr;
        return found != nullptr && found->set(value);
    }

  private:
    /// The property at the path on `owner`, or null, with its component kept alive while it is used.
    /// Found again only after a change to the owner that could move it (see `Entity::lookupStamp`),
    /// so a component replaced under the same name is still followed.
    struct Resolved {
        std::shared_ptr<Component> component;
        const PropertyBase* property = nullptr;
    };
    Resolved resolve(const Entity& owner) const;
    /// The same property without a share of its component: renderers read positions many times a
    /// frame, and a getter leaves its component where it is, on its entity, which holds it.
    const PropertyBase* resolveForReading(const Entity& owner) const;
    /// The same on the holder's entity, noting the holder's stamp while it is on one.
    const PropertyBase* resolveFor(const Component& holder) const;

    std::string _path;
    std::string _component;
    std::string _property;
    mutable const Entity* _resolvedOwner = nullptr;
    mutable std::weak_ptr<Component> _resolvedComponent;
    mutable const PropertyBase* _resolved = nullptr;
    mutable std::uint64_t _stamp = 0;
    /// The holder's stamp at the last reading through it, while what was found then is still what
    /// `_resolved` holds; 0 is no component's.
    mutable std::uint64_t _holderStamp = 0;
};

}  // namespace platform
