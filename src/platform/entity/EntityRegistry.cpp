/*
 * Keeps the run's entities in the order they entered and advances the look-up generation whenever
 * the list begins, changes or ends. Entities enter from initialize and leave from destroy, so
 * destroying one here only means finding it and letting it take itself off.
 */
#include "platform/entity/EntityRegistry.h"

#include <algorithm>

#include "platform/core/Run.h"
#include "platform/entity/LookupGeneration.h"

namespace platform {

EntityRegistry& EntityRegistry::instance() {
    return Run::current().single<EntityRegistry>();
}

std::shared_ptr<Entity> EntityRegistry::find(std::string_view name) const {
    const auto it = std::find_if(_entities.begin(), _entities.end(), [&](const std::shared_ptr<Entity>& e) {
        // A name held by an entity under destruction already leads to the next oldest namesake.
        return !e->isDestroyed() && e->name() == name;
    });
    return it == _entities.end() ? nullptr : *it;
}

void EntityRegistry::destroy(std::string_view name) {
    if (const std::shared_ptr<Entity> found = find(name)) {
        found->destroy();
    }
}

void EntityRegistry::destroyAll() {
    // An entity being destroyed stays listed until its components are gone; skip it.
    for (;;) {
        // Searches afresh each round, since hooks may add or destroy entities and invalidate
        // iterators.
        const auto newest = std::find_if(_entities.rbegin(), _entities.rend(),
                                         [](const std::shared_ptr<Entity>& e) { return !e->isDestroyed(); });
        if (newest == _entities.rend()) {
            return;
        }
        // Keeps the entity alive while leave erases the registry's pointer to it.
        const std::shared_ptr<Entity> target = *newest;
        target->destroy();
    }
}

EntityRegistry::EntityRegistry() {
    LookupGeneration::advance();
}

EntityRegistry::~EntityRegistry() {
    LookupGeneration::advance();
}

void EntityRegistry::enter(const std::shared_ptr<Entity>& entity) {
    _entities.push_back(entity);
    LookupGeneration::advance();
}

void EntityRegistry::leave(const Entity& entity) {
    std::erase_if(_entities, [&](const std::shared_ptr<Entity>& e) { return e.get() == &entity; });
    LookupGeneration::advance();
}

}  // namespace platform
