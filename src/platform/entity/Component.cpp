#include "platform/entity/Component.h"

#include <utility>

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
        _asTicked = ticked.get();
        processes.addTicked(ticked);
    }
    if (auto framed = std::dynamic_pointer_cast<Framed>(self)) {
        _asFramed = framed.get();
        processes.addFramed(framed);
    }
    onAdd();
}

void Component::unregisterNow() {
    onRemove();
    _registered = false;
    ProcessManager& processes = ProcessManager::instance();
    if (_asTicked != nullptr) {
        processes.removeTicked(std::exchange(_asTicked, nullptr));
    }
    if (_asFramed != nullptr) {
        processes.removeFramed(std::exchange(_asFramed, nullptr));
    }
}

}  // namespace platform
