#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Casts.h"
#include "platform/core/Listeners.h"
#include "platform/entity/Component.h"
#include "platform/entity/EntityEvent.h"
#include "platform/entity/LookupGeneration.h"

namespace platform {

/// A named container of named components, owned by the entity registry once it is initialized.
///
/// An entity is made empty, given components, then initialized under its name: that registers it and
/// then its components, in the order they were added. Components added or removed later take effect
/// at once. `destroy` removes every component (newest first) and takes the entity out of the registry;
/// a destroyed entity takes no more components.
///
/// Events are sent by type name on the entity's channel; listeners are bound to an owner and lapse with
/// it. A listener may destroy the entity that sent the event: the entity lives until the send returns.
class Entity : public std::enable_shared_from_this<Entity> {
  public:
    using EventListeners = Listeners<const EntityEvent&>;

    /// Entities are always shared-owned; make them with this.
    static std::shared_ptr<Entity> create() { return std::make_shared<Entity>(); }

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity();

    const std::string& name() const { return _name; }
    bool isInitialized() const { return _state == State::Live; }
    bool isDestroyed() const { return _state == State::Destroyed; }
    /// Changes at every change to what a look-up of this entity's components, or of their properties,
    /// could find; no two entities ever share one. A caller that keeps such an answer keeps the stamp
    /// with it and asks again once the stamp differs.
    std::uint64_t lookupStamp() const { return _lookupStamp; }

    /// Registers the entity under `name`, then its components. Does nothing a second time.
    void initialize(std::string name);
    /// Removes every component, newest first, and unregisters the entity. Safe to call twice.
    void destroy();

    /// Adds a component under `componentName`. Gives false, adding nothing, when the name is taken on
    /// this entity, the component is already on an entity, or this entity is destroyed.
    bool addComponent(const std::shared_ptr<Component>& component, std::string componentName);
    /// Removes the component of that name, if there is one.
    void removeComponent(std::string_view componentName);
    /// Removes this very component, if it is on this entity.
    void removeComponent(const Component& component);

    bool hasComponent(std::string_view componentName) const { return find(componentName) != nullptr; }
    std::shared_ptr<Component> component(std::string_view componentName) const;
    /// The component of that name if it is a T, else null.
    template <class T>
    std::shared_ptr<T> component(std::string_view componentName) const {
        return castTo<T>(component(componentName));
    }
    /// Names in the order the components were added.
    std::vector<std::string> componentNames() const;

    /// Calls `owner->method(event)` for each event of `type` while the owner lives.
    template <class Owner>
    void addListener(std::string_view type, const std::shared_ptr<Owner>& owner,
                     void (Owner::*method)(const EntityEvent&)) {
        channel(type).add(owner, method);
    }
    /// Calls `fn(event)` while the owner lives; `tag` tells this handler from the owner's others.
    template <class Owner, class Fn>
    void addListener(std::string_view type, const std::shared_ptr<Owner>& owner, const void* tag, Fn&& fn) {
        channel(type).add(owner, tag, std::forward<Fn>(fn));
    }
    template <class Owner>
    void removeListener(std::string_view type, const Owner* owner,
                        void (Owner::*method)(const EntityEvent&)) {
        channel(type).remove(owner, method);
    }
    void removeListener(std::string_view type, const void* owner, const void* tag) {
        channel(type).remove(owner, tag);
    }
    bool hasListeners(std::string_view type) const;

    /// Calls the listeners of the event's type, at once.
    void send(const EntityEvent& event);
    void send(std::string type) { send(EntityEvent(std::move(type))); }

  private:
    friend class Component;

    enum class State { Made, Live, Destroyed };
    struct Slot {
        std::string name;
        std::shared_ptr<Component> component;
    };

    Slot* find(std::string_view componentName);
    const Slot* find(std::string_view componentName) const;
    void removeSlot(std::vector<Slot>::iterator slot);
    void resetAll();
    /// A new look-up stamp, for this entity and for the sibling links of its components.
    void noteLookupChange();
    EventListeners& channel(std::string_view type);

    std::string _name;
    State _state = State::Made;
    std::vector<Slot> _components;
    std::map<std::string, EventListeners, std::less<>> _channels;
    std::uint64_t _lookupStamp = LookupStamp::next();
};

}  // namespace platform
