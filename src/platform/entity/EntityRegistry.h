#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/entity/Entity.h"

namespace platform {

/// Owns every initialized entity of the run and finds them by name until they are destroyed.
///
/// Several entities may share a name; a look-up finds the oldest of them still alive. `destroyAll`
/// destroys newest first. When the run ends the registry lets its entities go without their
/// components' remove hooks, since the rest of the run may already be gone.
class EntityRegistry {
  public:
    EntityRegistry();
    ~EntityRegistry();
    EntityRegistry(const EntityRegistry&) = delete;
    EntityRegistry& operator=(const EntityRegistry&) = delete;

    /// The run's registry.
    static EntityRegistry& instance();

    std::shared_ptr<Entity> find(std::string_view name) const;
    /// The component `componentName` of the entity `entityName` if it is a T, else null.
    template <class T>
    std::shared_ptr<T> lookup(std::string_view entityName, std::string_view componentName) const {
        const std::shared_ptr<Entity> found = find(entityName);
        return found ? found->component<T>(componentName) : nullptr;
    }

    /// Destroys the oldest entity of that name, if any.
    void destroy(std::string_view name);
    /// Destroys every entity, newest first, including any made while this runs.
    void destroyAll();

    std::size_t size() const { return _entities.size(); }
    /// The live entities, oldest first.
    std::vector<std::shared_ptr<Entity>> entities() const { return _entities; }

  private:
    friend class Entity;
    void enter(const std::shared_ptr<Entity>& entity);
    void leave(const Entity& entity);

    std::vector<std::shared_ptr<Entity>> _entities;
};

/// `lookup<HPComponent>("Rocket", "HP")` in the run's registry: the component, or null.
template <class T>
std::shared_ptr<T> lookup(std::string_view entityName, std::string_view componentName) {
    return EntityRegistry::instance().lookup<T>(entityName, componentName);
}

}  // namespace platform
