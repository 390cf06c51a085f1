/*
 * Counts the ticks the rocket spends in range and mirrors the count in the display's bar. Counting
 * goes on without a display, and finish reports to the challenge once the total is reached.
 */
#include "game/components/forObjects/GatherInfoComponent.h"

#include "game/components/forObjects/OffClip.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "game/components/gui/UIComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

namespace {

std::shared_ptr<UIComponent> display() {
    return platform::lookup<UIComponent>("game", "ui");
}

}  // namespace

void GatherInfoComponent::resetStats() {
    _gathered = 0;
    _off = false;
    if (auto ui = display()) {
        ui->updateGatherProgressBar(0);
    }
}

void GatherInfoComponent::onTick(double) {
    const auto owner = entity();
    const auto rocket = WorldPlaces::rocket();
    const auto point = owner ? WorldPlaces::of(*owner) : std::nullopt;
    if (_off || !rocket || !point) {
        return;
    }
    const auto ui = display();
    // Out of range only the bar is hidden; _gathered keeps its value, so the next pass goes on
    // from there.
    if ((rocket->position() - *point).length() >= RADIUS) {
        if (ui) {
            ui->hideGatheProgress();
        }
        return;
    }
    ++_gathered;
    if (ui) {
        ui->showGatherProgress();
        // 45 ticks of 90 give 0.5. Without the cast, integer division would give 0 until the last
        // tick.
        ui->updateGatherProgressBar(static_cast<double>(_gathered) / MAX_GATHER);
    }
    if (_gathered >= MAX_GATHER) {
        finish();
    }
}

void GatherInfoComponent::finish() {
    if (auto ui = display()) {
        ui->hideGatheProgress();
    }
    // Stops onTick from counting and finishing again while the part plays; resetStats clears it.
    _off = true;
    const auto reached = [] { WorldLinks::submitToChallenge("reached"); };
    if (!playOff(*entity(), "CheckImg", shared_from_this(), reached)) {
        reached();
    }
}

}  // namespace velmorra
