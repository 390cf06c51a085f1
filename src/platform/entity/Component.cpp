#include "platform/entity/Component.h"

#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"

namespace platform {

std::shared_ptr<Component> Component::findSibling(std::string_view componentName) const {
    const std::shared_ptr<Entity> owner = entity();
    return owner ? owner->component(componentName) : nullptr;
}

std::shared_ptr<Component> Component::findComponent(std::string_view entityName,
                                                    std::string_view componentName) {
    return EntityRegistry::instance().lookup<Component>(entityName, componentName);
}

void Component::attach(const std::shared_ptr<Entity>& owner, std::string componentName) {
    _entity = owner;
    _name = std::move(componentName);
}

void Component::detach() {
    _entity.reset();
    _name.clear();
    _lookupStamp = LookupStamp::next();
}

void Component::noteExposed() {
    if (const std::shared_ptr<Entity> owner = entity()) {
        owner->noteLookupChange();
    }
}

void Component::registerNow() {
    _registered = true;
    const std::shared_ptr<Component> self = shared_from_this();
    ProcessManager& processes = ProcessManager::instance();
    if (auto ticked = std::dynamic_pointer_cast<Ticked>(self)) {
        processes.addTicked(ticked);
    }
    if (auto framed = std::dynamic_pointer_cast<Framed>(self)) {
        processes.addFramed(framed);
    }
    onAdd();
}

void Component::unregisterNow() {
    onRemove();
    _registered = false;
    ProcessManager& processes = ProcessManager::instance();
    if (const auto* ticked = dynamic_cast<const Ticked*>(this)) {
        processes.removeTicked(ticked);
    }
    if (const auto* framed = dynamic_cast<const Framed*>(this)) {
        processes.removeFramed(framed);
    }
}

}  // namespace platform
