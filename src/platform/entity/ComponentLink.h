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
/// component is held weakly and looked up again after any change to the run's entities, so the link
/// gives exactly what the look-up would, and never a component that has died or moved.
template <class T>
class ComponentLink {
  public:
    ComponentLink(std::string entityName, std::string componentName)
        : _entityName(std::move(entityName)), _componentName(std::move(componentName)) {}

    std::shared_ptr<T> get() const {
        if (_generation != LookupGeneration::current()) {
            _found = lookup<T>(_entityName, _componentName);
            _generation = LookupGeneration::current();
        }
        return _found.lock();
    }

  private:
    std::string _entityName;
    std::string _componentName;
    mutable std::weak_ptr<T> _found;
    mutable std::uint64_t _generation = 0;
};

/// The same for a sibling: `owner.sibling<T>(componentName)` of the component that holds the link.
template <class T>
class SiblingLink {
  public:
    explicit SiblingLink(std::string componentName) : _componentName(std::move(componentName)) {}

    std::shared_ptr<T> get(const Component& owner) const {
        if (_generation != LookupGeneration::current() || _owner != &owner) {
            _found = owner.sibling<T>(_componentName);
            _owner = &owner;
            _generation = LookupGeneration::current();
        }
        return _found.lock();
    }

  private:
    std::string _componentName;
    mutable std::weak_ptr<T> _found;
    mutable const Component* _owner = nullptr;
    mutable std::uint64_t _generation = 0;
};

}  // namespace platform
