#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/entity/EntityRegistry.h"
#include "platform/entity/LookupGeneration.h"

namespace platform {

/// A registry look-up of one component by entity and component name, for a caller that asks it again
/// and again: `lookup<T>(entityName, componentName)` without the search while nothing has changed. The
/// component is held weakly and looked up again after any change to which entity the name finds, or to
/// that entity's components, so the link gives exactly what the look-up would, and never a component
/// that has died or moved.
template <class T>
class ComponentLink {
  public:
    ComponentLink(std::string entityName, std::string componentName)
        : _entityName(std::move(entityName)), _componentName(std::move(componentName)) {}

    std::shared_ptr<T> get() const {
        // While the generation holds, the entity found is still in the registry, which keeps it.
        if (_generation != LookupGeneration::current() ||
            (_entity != nullptr && _entity->lookupStamp() != _entityStamp)) {
            const std::shared_ptr<Entity> entity = EntityRegistry::instance().find(_entityName);
            _entity = entity.get();
            _entityStamp = entity ? entity->lookupStamp() : 0;
            _found = entity ? entity->component<T>(_componentName) : nullptr;
            _generation = LookupGeneration::current();
        }
        return _found.lock();
    }

  private:
    std::string _entityName;
    std::string _componentName;
    mutable std::weak_ptr<T> _found;
    mutable const Entity* _entity = nullptr;
    mutable std::uint64_t _entityStamp = 0;
    mutable std::uint64_t _generation = 0;
};

/// The same for a sibling: `owner.sibling<T>(componentName)` of the component that holds the link.
template <class T>
class SiblingLink {
  public:
    explicit SiblingLink(std::string componentName) : _componentName(std::move(componentName)) {}

    std::shared_ptr<T> get(const Component& owner) const {
        if (_stamp != owner.lookupStamp() || _owner != &owner) {
            _found = owner.sibling<T>(_componentName);
            _owner = &owner;
            _stamp = owner.lookupStamp();
        }
        return _found.lock();
    }

  private:
    std::string _componentName;
    mutable std::weak_ptr<T> _found;
    mutable const Component* _owner = nullptr;
    mutable std::uint64_t _stamp = 0;
};

}  // namespace platform
