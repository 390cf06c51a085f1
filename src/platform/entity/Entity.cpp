/*
 * Takes an entity one way from made to live to destroyed, keeping its component list, look-up
 * stamp and listener channels in step. Components may join before the entity is live, but they
 * register only from initialize on. The list changes in addComponent and removeSlot, and both
 * renew the stamp before a component's add or remove hook runs, so hooks and kept look-ups meet
 * the new list. While the entity is live, adding or removing a component ends in a reset of the
 * registered ones.
 */
#include "platform/entity/Entity.h"

#include <algorithm>

#include "platform/entity/EntityRegistry.h"
#include "platform/entity/LookupGeneration.h"

namespace platform {

Entity::~Entity() {
    LookupGeneration::advance();
    // Components that outlive their entity are on none now: their sibling links must look again.
    noteLookupChange();
}

void Entity::initialize(std::string name) {
    if (_state != State::Made) {
        return;
    }
    // Holds the entity through the hooks below: one of them may destroy it, which takes away the
    // registry's pointer.
    const std::shared_ptr<Entity> self = shared_from_this();
    _name = std::move(name);
    // Live before the loop, so that addComponent registers at once what a hook adds; listed before
    // it too, so hooks can find the entity by name.
    _state = State::Live;
    EntityRegistry::instance().enter(self);
    // A component's onAdd may add or remove others; the ones it adds register themselves.
    const std::vector<Slot> added = _components;
    for (const Slot& slot : added) {
        // Asked again for each component, since an earlier hook may have destroyed the entity or
        // removed this one. If the hook put it back, addComponent has already registered it.
        if (_state == State::Live && slot.component->entity().get() == this &&
            !slot.component->isRegistered()) {
            slot.component->registerNow();
        }
    }
    resetAll();
}

void Entity::destroy() {
    if (_state == State::Destroyed) {
        return;
    }
    const std::shared_ptr<Entity> self = shared_from_this();
    const bool wasLive = _state == State::Live;
    // Set before the hooks run: a nested destroy then returns at once and addComponent refuses, so
    // the list can only shrink.
    _state = State::Destroyed;
    // The registry's find skips the entity from here on, though it stays listed until the end.
    LookupGeneration::advance();
    // Starts from the current end each round, as a hook may have removed further components.
    while (!_components.empty()) {
        removeSlot(std::prev(_components.end()));
    }
    if (wasLive) {
        EntityRegistry::instance().leave(*this);
    }
}

bool Entity::addComponent(const std::shared_ptr<Component>& component, std::string componentName) {
    if (!component || _state == State::Destroyed || find(componentName) != nullptr ||
        component->entity() != nullptr) {
        return false;
    }
    // The name is passed on here first, because the next line moves it into the slot.
    component->attach(shared_from_this(), componentName);
    _components.push_back({std::move(componentName), component});
    noteLookupChange();
    if (_state == State::Live) {
        // The parameter may refer to a pointer that a hook clears; this copy holds the component
        // until registerNow returns.
        const std::shared_ptr<Component> keep = component;
        keep->registerNow();
        resetAll();
    }
    return true;
}

void Entity::removeComponent(std::string_view componentName) {
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [&](const Slot& slot) { return slot.name == componentName; });
    if (it == _components.end()) {
        return;
    }
    removeSlot(it);
    if (_state == State::Live) {
        resetAll();
    }
}

void Entity::removeComponent(const Component& component) {
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [&](const Slot& slot) { return slot.component.get() == &component; });
    if (it != _components.end()) {
        // Names are unique on an entity, so this finds the same slot. The copy outlives the slot,
        // which is erased on the way.
        removeComponent(std::string(it->name));
    }
}

std::shared_ptr<Component> Entity::component(std::string_view componentName) const {
    const Slot* slot = find(componentName);
    return slot ? slot->component : nullptr;
}

std::vector<std::string> Entity::componentNames() const {
    std::vector<std::string> names;
    names.reserve(_components.size());
    for (const Slot& slot : _components) {
        names.push_back(slot.name);
    }
    return names;
}

bool Entity::hasListeners(std::string_view type) const {
    const auto it = _channels.find(type);
    // A channel can exist with no listeners, since channel() makes one even for a removal.
    return it != _channels.end() && !it->second.empty();
}

void Entity::send(const EntityEvent& event) {
    const auto it = _channels.find(event.type());
    if (it == _channels.end()) {
        return;
    }
    // A listener may destroy this entity; it lives until the send returns.
    const std::shared_ptr<Entity> keep = weak_from_this().lock();
    // A listener may add a new event type meanwhile: map entries stay in place when others are
    // inserted.
    it->second.emit(event);
}

Entity::Slot* Entity::find(std::string_view componentName) {
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [&](const Slot& slot) { return slot.name == componentName; });
    return it == _components.end() ? nullptr : &*it;
}

const Entity::Slot* Entity::find(std::string_view componentName) const {
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [&](const Slot& slot) { return slot.name == componentName; });
    return it == _components.end() ? nullptr : &*it;
}

void Entity::removeSlot(std::vector<Slot>::iterator slot) {
    // Out of the list before its hook runs, so the hook sees the entity without it.
    const std::shared_ptr<Component> removed = std::move(slot->component);
    _components.erase(slot);
    noteLookupChange();
    if (removed->isRegistered()) {
        removed->unregisterNow();
    }
    // Detached last, so the component is still attached to the entity while its hook runs.
    removed->detach();
}

void Entity::noteLookupChange() {
    _lookupStamp = LookupStamp::next();
    for (const Slot& slot : _components) {
        slot.component->_lookupStamp = _lookupStamp;
    }
}

void Entity::resetAll() {
    // The components as they are now: a hook may add or remove others. Only they are needed, not names.
    std::vector<std::shared_ptr<Component>> current;
    current.reserve(_components.size());
    for (const Slot& slot : _components) {
        current.push_back(slot.component);
    }
    for (const auto& component : current) {
        // Checked just before the call, because an earlier reset may have removed this component
        // or put it on another entity.
        if (component->isRegistered() && component->entity().get() == this) {
            component->reset();
        }
    }
}

// Makes the channel on first use, building a string only then. Channels are not erased, so the
// reference stays good for the entity's life.
Entity::EventListeners& Entity::channel(std::string_view type) {
    auto it = _channels.find(type);
    if (it == _channels.end()) {
        it = _channels.emplace(std::string(type), EventListeners()).first;
    }
    return it->second;
}

}  // namespace platform
