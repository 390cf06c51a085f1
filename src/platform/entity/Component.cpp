/*
 * Ties a component to its entity and to the process manager. Registration joins the manager before
 * onAdd(), and unregistration mirrors it, leaving only after onRemove().
 */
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
    // A fresh stamp makes a SiblingLink that remembers the entity's stamp look up again.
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
    if (Ticked* ticked = asTicked()) {
        // Remembered because asTicked() may answer differently later, and what leaves must be what
        // joined.
        _asTicked = ticked;
        // This pointer addresses the Ticked part but shares ownership of the whole component.
        processes.addTicked(std::shared_ptr<Ticked>(self, ticked));
    }
    if (Framed* framed = asFramed()) {
        _asFramed = framed;
        processes.addFramed(std::shared_ptr<Framed>(self, framed));
    }
    // Comes last because the hook may remove this component: unregisterNow() then finds both
    // pointers set and can undo the joining.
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
