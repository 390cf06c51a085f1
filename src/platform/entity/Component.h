#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Casts.h"
#include "platform/entity/LookupGeneration.h"
#include "platform/entity/Property.h"
#include "platform/entity/Ticked.h"

namespace platform {

class Entity;

/// One named piece of an entity's state or behaviour. Its entity owns it; it holds its entity weakly.
///
/// A component is registered when it is on an initialized entity: when the entity is initialized (in
/// the order components were added) or, later, at once when it is added. Registration joins the process
/// manager when the component is a TickedComponent or a FrameComponent, then calls `onAdd`; removal calls
/// `onRemove`, then leaves the process manager. After each change to a registered entity's set of components,
/// every registered component of it hears `onReset`, so that links to siblings can be looked up again.
///
/// A component may remove itself, another component or its whole entity from any of its hooks or
/// handlers: the caller keeps it alive until the call returns.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The name under which it was added to its entity; empty while it is on none.
    const std::string& name() const { return _name; }
    /// Its entity, or null when it is on none or the entity is gone.
    std::shared_ptr<Entity> entity() const { return _entity.lock(); }
    bool isRegistered() const { return _registered; }
    /// Its entity's look-up stamp while it is on one (see `Entity::lookupStamp`), and a stamp of its
    /// own while it is on none: an answer about its siblings holds while this does.
    std::uint64_t lookupStamp() const { return _lookupStamp; }

    /// Another component of the same entity, of type T, or null.
    template <class T>
    std::shared_ptr<T> sibling(std::string_view componentName) const {
        return castTo<T>(findSibling(componentName));
    }
    /// A component of any registered entity, of type T, or null: `lookup<HPComponent>("Rocket", "HP")`.
    template <class T>
    static std::shared_ptr<T> lookup(std::string_view entityName, std::string_view componentName) {
        return castTo<T>(findComponent(entityName, componentName));
    }

    /// The value of an exposed property, or nothing when it has none of that name and type.
    template <class T>
    std::optional<T> property(std::string_view propertyName) const {
        if (const Property<T>* found = _properties.find<T>(propertyName)) {
            return found->get();
        }
        return std::nullopt;
    }
    /// False, changing nothing, when there is no writable property of that name and type.
    template <class T>
    bool setProperty(std::string_view propertyName, const T& value) {
        const Property<T>* found = _properties.find<T>(propertyName);
        return found != nullptr && found->set(value);
    }

  protected:
    /// Called when the component is registered on its entity.
    virtual void onAdd() {}
    /// Called when the component leaves its registered entity, removed or destroyed with it.
    virtual void onRemove() {}
    /// Called on every registered component of an entity after its set of components changed.
    virtual void onReset() {}

    /// Makes a value reachable by name, e.g. `expose<Point>("position", getter, setter)`. Getters and
    /// setters may capture `this`: the set lives and dies with the component.
    template <class T>
    void expose(std::string propertyName, typename Property<T>::Getter getter,
                typename Property<T>::Setter setter = {}) {
        _properties.expose<T>(std::move(propertyName), std::move(getter), std::move(setter));
        noteExposed();
    }

  private:
    friend class Entity;
    friend class PropertyReference;

    std::shared_ptr<Component> findSibling(std::string_view componentName) const;
    static std::shared_ptr<Component> findComponent(std::string_view entityName,
                                                    std::string_view componentName);

    // Called by Entity only.
    void attach(const std::shared_ptr<Entity>& owner, std::string componentName);
    void detach();
    void registerNow();
    void unregisterNow();
    void reset() { onReset(); }
    /// Itself as the process manager calls it, if it is called at all: TickedComponent and
    /// FrameComponent say so, which spares a cast at every registration.
    virtual Ticked* asTicked() { return nullptr; }
    virtual Framed* asFramed() { return nullptr; }
    /// Tells its entity, if any, that what references to its properties find has changed.
    void noteExposed();

    std::weak_ptr<Entity> _entity;
    std::string _name;
    bool _registered = false;
    PropertySet _properties;
    std::uint64_t _lookupStamp = LookupStamp::next();
    /// What it joined the process manager as when it was registered, so that it leaves without a cast.
    const Ticked* _asTicked = nullptr;
    const Framed* _asFramed = nullptr;
};

/// A component the process manager calls once per tick while it is registered.
class TickedComponent : public Component, public Ticked {
  public:
    explicit TickedComponent(double priority = 0.0) : _priority(priority) {}
    double tickPriority() const override { return _priority; }

  protected:
    /// A kind that has nothing to do for a while after its registration may say it is not called.
    Ticked* asTicked() override { return this; }

  private:
    double _priority;
};

/// A component the process manager calls once per displayed frame while it is registered.
class FrameComponent : public Component, public Framed {
  private:
    Framed* asFramed() final { return this; }
};

}  // namespace platform
