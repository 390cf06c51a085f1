/*
 * Clears a flight away: `endGame` destroys the entities before it changes the screen, and
 * `destroyGame` is a separate call for the rest.
 */
#include "game/Level.h"
#include "game/builders/GameBuilder.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ScreenManager.h"
#include "support/particle/ParticlesRenderer.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {

void GameBuilder::endGame() {
    deleteGameObjects();
    platform::ScreenManager::instance().goTo(Screens::UPGRADES);
}

void GameBuilder::deleteGameObjects() {
    platform::EntityRegistry::instance().destroyAll();
}

void GameBuilder::destroyGame() {
    State& s = state();
    if (s.particles) {
        // Goes from the newest renderer to the oldest and skips null entries. The list is then let
        // go, so a second call passes over this block.
        for (auto renderer = s.particles->rbegin(); renderer != s.particles->rend(); ++renderer) {
            if (*renderer) {
                (*renderer)->removeAllEmiters();
            }
        }
        s.particles.reset();
    }
    platform::EntityRegistry::instance().destroy("game");
    Level::instance().clear();
}

}  // namespace velmorra
