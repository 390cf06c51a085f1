/*
 * Ties the rocket's events to the static handlers of RocketDestruction and RocketStaging. Each
 * record is both the description of a handler and, through its address, the key under which the
 * entity knows it.
 */
#include "game/builders/RocketListeners.h"

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "game/builders/RocketStaging.h"
#include "game/events/GameEvent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

namespace {

std::shared_ptr<platform::Entity> existingRocket() {
    return platform::EntityRegistry::instance().find("Rocket");
}

}  // namespace

// This record and the next share one event, as do the two FUEL_OVER records, so the stages of a
// flight swap them: the old one is unlistened and the new one listened.
const RocketListener RocketListeners::ON_ROCKET_DESTROYED{GameEvent::DESTOYED,
                                                          &RocketDestruction::onRocketDestroyed};
const RocketListener RocketListeners::ON_HEAD_DESTROYED{GameEvent::DESTOYED,
                                                        &RocketDestruction::onHeadDestroyed};
const RocketListener RocketListeners::ON_END_OF_MAIN_FUEL{GameEvent::FUEL_OVER,
                                                          &RocketStaging::onEndOfMainFuel};
const RocketListener RocketListeners::ON_END_OF_HEAD_ENGINE_FUEL{GameEvent::FUEL_OVER,
                                                                 &RocketStaging::onEndOfHeadEngineFuel};
const RocketListener RocketListeners::ON_END_OF_BOOSTERS_FUEL{GameEvent::BOOSETRS_OVER,
                                                              &RocketStaging::onEndOfBoostersFuel};
const RocketListener RocketListeners::DETACH_BODY{GameEvent::CAMERA_READY, &RocketStaging::detachBody};

void RocketListener::listen() const {
    const auto rocket = RocketBuilder::rocket();
    // The key is this record's address, so a copy of the record could not unlisten what the
    // original wired. The lambda holds its own copy of the handler pointer.
    rocket->addListener(event, rocket, this, [run = handler](const platform::EntityEvent&) { run(); });
}

void RocketListener::unlisten() const {
    // Looks the rocket up without RocketBuilder::rocket(), which would make one just to remove a
    // handler from it.
    if (const auto rocket = existingRocket()) {
        rocket->removeListener(event, rocket.get(), this);
    }
}

}  // namespace velmorra
