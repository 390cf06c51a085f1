/*
 * Waits for an animation on the rocket's head to end and then swaps the component registered as
 * "Engine". onAdd() starts the clip, and onTick() checks its frame until the last one is reached.
 * Each way out, finished or given up, goes through leave().
 */
#include "game/components/forRocket/ChangingEnginesComponent.h"

#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/HeadEngineComponent.h"
#include "game/components/gui/UIComponent.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

ChangingEnginesComponent::ChangingEnginesComponent() : TickedComponent(0.0) {}

std::shared_ptr<platform::MovieClip> ChangingEnginesComponent::holder() {
    const auto& head = RocketBuilder::state().headImg;
    return head ? head->child<platform::MovieClip>("engineHolder") : nullptr;
}

void ChangingEnginesComponent::onAdd() {
    // The head can disappear while the clip is playing, so this is tested again every tick.
    if (!RocketBuilder::state().headImg) {
        leave();
        return;
    }
    if (auto unfolding = holder()) {
        unfolding->play();
    }
}

void ChangingEnginesComponent::onTick(double /*tickSeconds*/) {
    if (!RocketBuilder::state().headImg) {
        leave();
        return;
    }
    const auto unfolding = holder();
    // A head without the holder clip counts as finished, and the swap happens at once.
    if (unfolding && unfolding->currentFrame() < unfolding->totalFrames()) {
        return;
    }
    const auto rocket = platform::EntityRegistry::instance().find("Rocket");
    if (!rocket) {
        Zylo::log("ERROR: Entity not found");
        leave();
        return;
    }
    // The old engine goes first, which frees the name "Engine" for the new one.
    rocket->removeComponent("Engine");
    rocket->addComponent(std::make_shared<HeadEngineComponent>(), "Engine");
    if (auto ui = lookup<UIComponent>("game", "ui")) {
        ui->showFuelPanel();
    }
    leave();
}

void ChangingEnginesComponent::leave() {
    if (auto owner = entity()) {
        owner->removeComponent(*this);
    } else {
        // Without an entity there is nothing to remove it from, so it only has to be taken off the
        // tick list.
        platform::ProcessManager::instance().removeTicked(this);
    }
}

}  // namespace velmorra
