#include "game/components/gameHelpers/EntityDestroyerComponent.h"

#include <algorithm>

#include "platform/entity/EntityRegistry.h"

namespace velmorra {

void EntityDestroyerComponent::queue(const std::string& name) {
    if (auto destroyer = platform::lookup<EntityDestroyerComponent>("game", "destroyer")) {
        destroyer->addEntity(name);
    }
}

void EntityDestroyerComponent::onTick(double) {
    // Names queued while this pass destroys (by remove hooks) wait for the next one.
    std::vector<std::string> pass;
    pass.swap(entities);
    // A name queued twice names one entity: a second destroy would take a namesake made meanwhile.
    std::vector<std::string> handled;
    auto& registry = platform::EntityRegistry::instance();
    for (auto name = pass.rbegin(); name != pass.rend(); ++name) {
        if (std::find(handled.begin(), handled.end(), *name) != handled.end()) {
            continue;
        }
        handled.push_back(*name);
        if (registry.find(*name)) {
            registry.destroy(*name);
        }
    }
}

}  // namespace velmorra
