#include "platform/entity/PropertyReference.h"

namespace platform {

namespace {
constexpr char kOwnerMark = '@';
constexpr char kSeparator = '.';
}  // namespace

PropertyReference::PropertyReference(std::string_view path) : _path(path) {
    if (path.size() < 4 || path.front() != kOwnerMark) {
        return;
    }
    const std::string_view rest = path.substr(1);
    const std::size_t dot = rest.find(kSeparator);
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
        return;
    }
    _component = std::string(rest.substr(0, dot));
    _property = std::string(rest.substr(dot + 1));
}

PropertyReference::Resolved PropertyReference::resolve(const Entity& owner) const {
    if (empty()) {
        return {};
    }
    if (_resolvedOwner == &owner && _stamp == owner.lookupStamp()) {
        if (std::shared_ptr<Component> held = _resolvedComponent.lock(); held || _resolved == nullptr) {
            return {std::move(held), _resolved};
        }
        // The component has gone, and its property with it: look again.
    }
    std::shared_ptr<Component> target = owner.component(_component);
    // What a holder noted was found on another entity, or before a change.
    _holderStamp = 0;
    _resolved = target ? target->_properties.findAny(_property) : nullptr;
    _resolvedComponent = target;
    _resolvedOwner = &owner;
    _stamp = owner.lookupStamp();
    return {std::move(target), _resolved};
}

const PropertyBase* PropertyReference::resolveForReading(const Entity& owner) const {
    if (empty()) {
        return nullptr;
    }
    // The owner holds the component found for as long as its stamp is unchanged.
    if (_resolvedOwner == &owner && _stamp == owner.lookupStamp()) {
        return _resolved;
    }
    return resolve(owner).property;
}

const PropertyBase* PropertyReference::resolveFor(const Component& holder) const {
    if (empty()) {
        // Nothing to find, whatever the holder's entity.
        _holderStamp = holder.lookupStamp();
        return nullptr;
    }
    const std::shared_ptr<Entity> owner = holder.entity();
    if (!owner) {
        return nullptr;
    }
    // A holder on an entity has that entity's stamp, which changes whenever the property might move.
    const PropertyBase* found = resolveForReading(*owner);
    _holderStamp = holder.lookupStamp();
    return found;
}

}  // namespace platform
