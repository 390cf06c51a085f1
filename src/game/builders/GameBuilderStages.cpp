/*
 * Moves a running flight between sky, space and Mars. A request sets the level, and the stage's
 * own method then rearranges rocket, pad, air, arrows and background behind a transfer clip while
 * the new gravity is set and ticking stops. When the clip completes, the transfer is closed,
 * `_changing` is released and ticking starts again. The black hole uses the same closing step with
 * its own clip slot, then costs hit points or, without fuel, ends the flight. Entities are looked
 * up by name at each use, and the helpers skip what they do not find.
 */
#include <memory>

#include "game/Level.h"
#include "game/builders/BgBuilder.h"
#include "game/builders/GameBuilder.h"
#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketDestruction.h"
#include "game/components/forGround/AiBgComponent.h"
#include "game/components/forGround/AiGroundComponent.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "game/components/forObjects/ObstacleEngineComponent.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forRocket/AirResistanceComponent.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/GravitationRocketComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/gameEnd/DelayBeforeResultComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/SwitchHeightDisplayComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ArrowsComponent.h"
#include "game/components/misc/CameraComponent.h"
#include "game/components/misc/GravArrowsComponent.h"
#include "game/components/misc/ParalaxMovementComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "game/components/misc/ShowLinesComponent.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/display/Event.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/BitmapDataLibrary.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {

// Matches the gravity that `createPhysics` sets, so a return to the sky feels like the launch;
// change both together.
constexpr platform::Point kEarthGravity{0.0, 9.81};
constexpr platform::Point kSpaceGravity{0.0, 0.0};
constexpr platform::Point kMarsGravity{0.0, 3.71};
/// How far past a stage's edge the rocket is put, px.
constexpr double kPlacementMargin = 2000;
// The same place where the build puts the pad; the two constants must stay equal for the pad to
// return to its start.
constexpr platform::Point kLauncherHome{0.0, GameSettings::GROUND_OFFSET - 110.0};
/// Out of the way on Mars.
constexpr platform::Point kLauncherAway{600.0, 5000.0};
constexpr std::int32_t kLostDelayTicks = 45;
/// Share of the maximum hit points a black-hole jump costs, before the rocket's own factor.
constexpr double kBlackHoleDamage = 0.1;

std::shared_ptr<platform::Entity> find(const char* name) {
    return platform::EntityRegistry::instance().find(name);
}

std::shared_ptr<UIComponent> display() {
    return platform::lookup<UIComponent>("game", "ui");
}

/// Puts the rocket at rest at a point of the new stage.
void placeRocket(double y) {
    // Speed and spin are cleared along with the place, or the rocket would carry its old motion on
    // and could cross the stage's edge again.
    if (auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial")) {
        body->setPosition({0.0, y});
        body->setRotation(0);
        body->setLinearVelocity({0.0, 0.0});
        body->setAngularVelocity(0);
    }
}

void moveLauncher(platform::Point to) {
    if (auto pad = platform::lookup<platform::PhysicsBodyComponent>("Lancher", "Spatial")) {
        pad->setPosition(to);
    }
}

/// In space the air keeps more of the speed: the lost share shrinks by the space factor.
void setAirResistance(bool inSpace) {
    if (auto resist = platform::lookup<AirResistanceComponent>("Rocket", "Resist")) {
        // Works on the lost share, not on the stored value. With a resistance value of 0.9 and a
        // space factor of 0.5, the share 0.1 becomes 0.05 and the value 0.95; leaving space
        // divides 0.05 by 0.5 and gives 0.9 again. Each call scales the current value, so the
        // result comes back exactly only when entering and leaving alternate. The factor must not
        // be 0.
        const double lost = 1 - resist->_resist;
        resist->_resist =
            1 - (inSpace ? lost * GameSettings::SPACE_RES_MOD : lost / GameSettings::SPACE_RES_MOD);
        resist->_inSpace = inSpace;
    }
}

/// Fire particles follow the stage: none burn in space.
void fireParticles(bool on) {
    if (!GameSettings::particlesOn()) {
        return;
    }
    // Only a working engine is touched, so a switch does not light the fire of one that is off.
    // The same holds for the boosters.
    if (auto engine = platform::lookup<EngineComponent>("Rocket", "Engine"); engine && engine->isWorking()) {
        on ? engine->particlesOn() : engine->particlesOff();
    }
    if (auto boosters = platform::lookup<BoosterComponent>("Rocket", "Boosters");
        boosters && boosters->isWorking()) {
        on ? boosters->particlesOn() : boosters->particlesOff();
    }
}

/// Every switch starts the new stage without the old one's obstacles and pick-ups.
void clearSpawned() {
    if (auto spawn = platform::lookup<AiOjectsSpawnComponent>("game", "spawn")) {
        spawn->clearAll();
    }
}

// Takes the slot by reference, so the reset empties the field in State as well. The listeners go
// first, so a clip that was taken away can no longer report completion. An empty slot is left as
// it is, which makes repeated calls harmless.
void dropClip(std::shared_ptr<platform::MovieClip>& clip) {
    if (clip) {
        clip->removeListenersOf(clip.get());
        clip->removeFromParent();
        clip.reset();
    }
}

/// The height panel slides to the new stage, unless a slide is already running, which then ends on it.
void slideHeightDisplay(platform::Entity& game) {
    // The component's presence is the sign that a slide is running.
    if (!game.hasComponent("switchDiplay")) {
        game.addComponent(std::make_shared<SwitchHeightDisplayComponent>(), "switchDiplay");
    } else if (auto ui = game.component<UIComponent>("ui")) {
        ui->updateHeightDisplay();
    }
}

// The switch to Mars passes false and leaves "gravAr" on the rocket; the other two switches remove
// both components.
void removeSpaceGravity(bool withArrows) {
    if (auto rocket = find("Rocket")) {
        rocket->removeComponent("gravity");
        if (withArrows) {
            rocket->removeComponent("gravAr");
        }
    }
}

bool selectedChallenge() {
    const auto& challenges = RocketInfo::info().challenges;
    return challenges && challenges->selectedChallange();
}

/// A challenge checkpoint that hovers on an engine must lift against the new stage's pull.
void holdCheckpointUnderNewGravity() {
    const auto engine = platform::lookup<ObstacleEngineComponent>("Checkpoint", "Engine");
    const auto manager = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    if (engine && manager) {
        // Uses the gravity the manager holds at the moment of the call.
        engine->_initStats(manager->gravity());
    }
}

}  // namespace

void GameBuilder::switchStageTo(const std::string& stage) {
    State& s = state();
    // A request made during a switch is dropped, not queued.
    if (s._changing) {
        return;
    }
    s._changing = true;
    // Set before the stage methods run, because `completeTransfer` reads the level to know which
    // stage has been reached.
    Level::instance().setLevel(stage);
    // `toSky` and `toSpace` dereference this lookup without a test of their own, so the check has
    // to stay ahead of them.
    const auto game = find("game");
    if (!game) {
        Zylo::log("Error: game entity not found in GameBuilder.switchStageTo");
        return;
    }
    if (auto lines = game->component<ShowLinesComponent>("lines")) {
        lines->selectNextCheckpoint();
    }
    if (stage == Level::SKY) {
        toSky();
    } else if (stage == Level::SPACE) {
        toSpace();
    } else if (stage == Level::MARS) {
        toMars();
    }
}

void GameBuilder::toSky() {
    moveLauncher(kLauncherHome);
    slideHeightDisplay(*find("game"));
    fireParticles(true);
    removeSpaceGravity(true);
    setAirResistance(false);
    clearSpawned();
    // False means no clip will play, and `gravityForTransfer` then has to finish the switch
    // itself.
    const bool covered = showTransferClip("IntoEarthMov");
    WindArrowsComponent::show();
    // The rocket comes in just below the top of the sky: with a sky height of 10000 it is put at y
    // = -10000 + 2000 = -8000.
    placeRocket(-BgBuilder::instance().getHeight(Level::SKY) + kPlacementMargin);
    // Must be the last step. Without a clip it completes the transfer on the spot, so everything
    // else about the new stage has to be in place by then.
    gravityForTransfer(kEarthGravity, covered);
}

void GameBuilder::toSpace() {
    slideHeightDisplay(*find("game"));
    fireParticles(false);
    // The other side of the same edge: with a sky height of 10000 the rocket is put at y = -12000,
    // 2000 px above the sky.
    placeRocket(-BgBuilder::instance().getHeight(Level::SKY) - kPlacementMargin);
    clearSpawned();
    const bool covered = showTransferClip("OutOfEarthMov");
    WindArrowsComponent::hide();
    // Old components are taken off before new ones go in under the same names, so the rocket does
    // not hold two of either.
    removeSpaceGravity(true);
    if (auto rocket = find("Rocket")) {
        rocket->addComponent(std::make_shared<GravitationRocketComponent>(), "gravity");
        auto arrows = std::make_shared<GravArrowsComponent>();
        arrows->setLayerIndex(GameSettings::LAYER_WIND);
        arrows->setPositionProperty(platform::PropertyReference("@Spatial.position"));
        rocket->addComponent(arrows, "gravAr");
    }
    setAirResistance(true);
    gravityForTransfer(kSpaceGravity, covered);
}

void GameBuilder::toMars() {
    RocketInfo::statistic().sendVar(GameStatistic::REACH_MARS, 1);
    // Only the picture of the ground strip changes; the "Ground" body stays as the build made it.
    if (auto ground = platform::lookup<AiGroundComponent>("GroundImg", "ai")) {
        ground->changeBitmap(BitmapDataLibrary::instance().getBtimapData("assets.bg.GroundMarsImg"));
    }
    moveLauncher(kLauncherAway);
    removeSpaceGravity(false);
    setAirResistance(false);
    clearSpawned();
    const bool covered = showTransferClip("IntoMarsMov");
    const BgBuilder& stages = BgBuilder::instance();
    // Measured from the height of Mars, not of the sky, but again one margin below the top.
    placeRocket(-stages.getHeight(Level::MARS) + kPlacementMargin);
    if (auto bg = platform::lookup<AiBgComponent>("Bg", "ai")) {
        const auto& tiles = stages.getImages(Level::MARS);
        const double tileHeight = stages.getSize(Level::MARS).y;
        // The tiles on show are cleared before the list behind them is replaced.
        bg->clearBitmaps();
        bg->changeImages(tiles, tileHeight);
        const double mars = stages.getHeight(Level::MARS);
        if (auto paralax = platform::lookup<ParalaxMovementComponent>("Bg", "paralax")) {
            // Unlike the sky's formula in `createBackground`, this one counts every tile at its
            // full height. With a Mars height of 10400, a scene height of 400 and four tiles of
            // 600 px it is (10400 - 2400) / 10000 = 0.8.
            paralax->_modY =
                (mars - static_cast<double>(tiles.size()) * tileHeight) / (mars - GameSettings::SCENE_HEIGHT);
        }
    }
    WindArrowsComponent::show();
    if (auto ui = display()) {
        ui->updateHeightDisplay();
    }
    gravityForTransfer(kMarsGravity, covered);
}

// Chooses by two questions: does a clip cover the change, and is the world stepping right now?
// Only a covered change stops ticking, since only a clip's completion starts it again.
void GameBuilder::gravityForTransfer(platform::Point gravity, bool covered) {
    const auto manager = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    auto& processes = platform::ProcessManager::instance();
    if (!covered) {
        // Nothing would ever end the transfer: the stage changes at once, without a pause.
        if (manager && manager->locked()) {
            processes.schedule(manager, 0.0,
                               [gravity](PhysicsManagerComponent&) { _changeGravity2(gravity); });
        } else {
            _changeGravity2(gravity);
        }
        // `showTransferClip` has already emptied this slot, so there is no clip to drop. Passing
        // the stage slot itself still matters: it marks this as a stage transfer and releases
        // `_changing`.
        completeTransfer(state()._transferMov);
        return;
    }
    if (!manager) {
        return;
    }
    // In the middle of a step neither gravity nor ticking is touched; one callback does both at
    // the next tick.
    if (manager->locked()) {
        processes.schedule(manager, 0.0, [gravity](PhysicsManagerComponent&) { _changeGravity(gravity); });
        return;
    }
    manager->setGravity(gravity);
    // The gravity is already set, and only the stop waits, so the current tick can run to its end.
    processes.schedule(manager, 0.0, [](PhysicsManagerComponent&) {
        platform::ProcessManager::instance().stop(platform::StopReason::Transfer);
    });
}

bool GameBuilder::showTransferClip(const char* symbol) {
    State& s = state();
    // Done before the checks below, so the old clip is gone even when the new one cannot be shown.
    dropClip(s._transferMov);
    const auto ui = display();
    auto clip = libraryClip(symbol);
    if (!clip || !ui || !ui->gameWindow) {
        return false;
    }
    // Only the address is used, as a listener key that stays the same from call to call. The clip
    // is also the listener's owner, which is how `dropClip` finds it.
    static const int tag = 0;
    clip->addEventListener(platform::Event::COMPLETE, clip, &tag,
                           [](platform::Event& event) { onTransferComplete(event); });
    s._transferMov = clip;
    ui->gameWindow->addChild(clip);
    return true;
}

// The transfer is closed first and ticking starts afterwards, so the first new tick already sees
// the switch as finished. Without a display the flight is no longer there to resume, and ticking
// is not started here.
void GameBuilder::onTransferComplete(platform::Event&) {
    completeTransfer(state()._transferMov);
    if (display()) {
        platform::ProcessManager::instance().start(platform::StopReason::Transfer);
    }
}

// `clip` must be one of the two slots in State, not a local copy: its address tells which transfer
// ended, and dropping it empties the slot.
void GameBuilder::completeTransfer(std::shared_ptr<platform::MovieClip>& clip) {
    State& s = state();
    if (selectedChallenge()) {
        WorldLinks::submitToChallenge(Level::instance().level());
        holdCheckpointUnderNewGravity();
    }
    if (Level::instance().level() == Level::SPACE) {
        if (const auto& unlocks = RocketInfo::info().unlocks) {
            unlocks->unlock(UnlockKeys::UP_SOLAR);
        }
        // The unlock is requested on every arrival in space, but the statistic is sent once a
        // flight; `createGame` clears the flag.
        if (!s.intoSpaceSent) {
            RocketInfo::statistic().sendVar(GameStatistic::INTO_SPACE, 1);
            s.intoSpaceSent = true;
        }
    }
    const bool stageTransfer = &clip == &s._transferMov;
    // A black-hole clip that ends while a stage clip is still playing must not release the switch,
    // or a new request could cut into it. With no stage clip in its slot either ending releases
    // it.
    if (stageTransfer || !s._transferMov) {
        s._changing = false;
    }
    // The clip then stays in its slot until `removeTransferClips` takes it away.
    if (!display()) {
        Zylo::log("WARNING: ui not found GameBuilder.onTransferComplete");
        return;
    }
    dropClip(clip);
}

void GameBuilder::addTeleportMov(const std::shared_ptr<platform::MovieClip>& clip) {
    State& s = state();
    const auto ui = display();
    // While one black-hole clip is playing, another is ignored and does not replace it.
    if (!clip || s._teleportMov || !ui || !ui->gameWindow) {
        return;
    }
    static const int tag = 0;
    clip->addEventListener(platform::Event::COMPLETE, clip, &tag,
                           [](platform::Event& event) { onBlackHoleTeleportComplete(event); });
    s._teleportMov = clip;
    ui->gameWindow->addChild(clip);
}

// Closes the transfer first and then settles the cost: a rocket with no engine or no fuel cannot
// go on and is declared lost.
void GameBuilder::onBlackHoleTeleportComplete(platform::Event&) {
    completeTransfer(state()._teleportMov);
    const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine");
    if (!engine || engine->fuel() <= 0) {
        lostInSpace();
        const auto game = find("game");
        // An end already under way keeps its own delay and result, and the method leaves before
        // the damage as well.
        if (!game || game->hasComponent("res_delay") || game->hasComponent("result")) {
            return;
        }
        game->addComponent(std::make_shared<DelayBeforeResultComponent>(kLostDelayTicks), "res_delay");
        RocketBuilder::state().headDestroyed = true;
    }
    if (auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        const auto parts = PartsManager::instance();
        const double factor = parts ? parts->getStatValue(PartStats::BLHOLE_DMG, 1) : 1.0;
        // With 200 maximum hit points and a part factor of 0.5 the jump costs 200 * 0.5 * 0.1 =
        // 10. Without a parts manager the factor is 1, and the cost is 20.
        hp->applyTrueDamage(hp->maxHP() * factor * kBlackHoleDamage);
    }
}

void GameBuilder::lostInSpace() {
    if (auto ui = display()) {
        if (auto message = libraryClip("LostInSpaceMov")) {
            ui->addMessage(message);
        }
    }
    // The failure is reported before the rocket is hidden and cleared.
    WorldLinks::submitToChallenge("fail");
    ArrowsComponent::hide();
    WindArrowsComponent::hide();
    GravArrowsComponent::hide();
    RocketDestruction::hideRocket();
    RocketDestruction::clearRocket();
    // Looked up after the rocket has been cleared, so camera and entity are both tested before
    // use.
    if (auto camera = platform::lookup<CameraComponent>("Rocket", "Camera")) {
        camera->moveToHead = false;
        camera->moveFromBody = false;
    }
    if (auto rocket = find("Rocket")) {
        rocket->removeComponent("btnBoost");
    }
}

// Leaves `_changing` alone; the next `createGame` resets it.
void GameBuilder::removeTransferClips() {
    State& s = state();
    dropClip(s._transferMov);
    dropClip(s._teleportMov);
}

}  // namespace velmorra
