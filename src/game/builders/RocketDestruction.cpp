/*
 * Ends a flight in one of three ways: the rocket breaks into free bodies, the head bursts, or a
 * landing is closed. The steps share the flags and clips of RocketBuilder::state(): bodyDetached
 * and headDestroyed keep a stage from running again, and the clips are what the break-up hands to
 * new bodies. The break-up must therefore come before the head's burst, which ends in clearRocket
 * and drops those clips. Changes to the rocket's body are put off through StagingTools::defer
 * while the world is locked, so code after such a call can't count on the change having happened.
 */
#include "game/builders/RocketDestruction.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Level.h"
#include "game/builders/EffectsBuilder.h"
#include "game/builders/RocketListeners.h"
#include "game/builders/RocketStaging.h"
#include "game/builders/StagingTools.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/ChangingEnginesComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/gameEnd/DelayBeforeResultComponent.h"
#include "game/components/gameEnd/ShowEndComicsComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/SwitchHPBarComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ArrowsComponent.h"
#include "game/components/misc/CameraComponent.h"
#include "game/components/misc/GravArrowsComponent.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/BitmapDataLibrary.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

using platform::MovieClip;
using platform::Point;

/// Debris: the box in half-sizes of the default 10 px body, and the spread of the pieces.
constexpr double kDebrisHalf = 0.8;
constexpr double kDebrisScatter = 40.0;       // px, around the rocket
constexpr double kDebrisSpin = 360.0;         // degrees/s, centred on 0
constexpr double kDebrisSpeedShare = 0.5;     // of the rocket's velocity
constexpr double kDebrisSpeedScatter = 30.0;  // px/s, centred on 0
/// The head's separation shape is moved this many half-sizes down to sit on the head alone.
constexpr double kHeadShapeDrop = 3.0 * GameSettings::HEAD_CENTER_OFFSET;

std::shared_ptr<platform::Entity> find(const char* name) {
    return platform::EntityRegistry::instance().find(name);
}

std::shared_ptr<platform::PhysicsBodyComponent> rocketBody() {
    return platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
}

// Null when there is no rocket, no renderer, or when the shown object is not a container;
// disassembleRocket then skips the break-up but still marks the body as detached.
std::shared_ptr<platform::DisplayObjectContainer> rocketStack() {
    const auto render = platform::lookup<platform::DisplayObjectRenderer>("Rocket", "Render");
    return render ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(render->displayObject())
                  : nullptr;
}

void removeIfPresent(const std::shared_ptr<platform::Entity>& entity, const char* component) {
    if (entity && entity->hasComponent(component)) {
        entity->removeComponent(component);
    }
}

void resetBuffs() {
    if (const auto buffs = platform::lookup<BuffsComponent>("Rocket", "buffs")) {
        buffs->resetBuffs();
    }
}

// A missing part weighs 0, which detachPart later raises to its minimum mass.
double weightOf(const std::shared_ptr<BasePart>& part) {
    return part ? part->getStat(PartStats::WEIGHT) : 0.0;
}

void addChangingEngines() {
    const auto rocket = RocketBuilder::rocket();
    if (!rocket->hasComponent("changing")) {
        rocket->addComponent(std::make_shared<ChangingEnginesComponent>(), "changing");
    }
}

void slideHealthPanel() {
    const auto game = find("game");
    // RocketStaging::onEndOfMainFuel adds the same component under the same name, so its presence
    // means the panel has already been switched and must not be switched twice.
    if (!game || game->hasComponent("switchHP")) {
        return;
    }
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->lockHP = true;
    }
    game->addComponent(std::make_shared<SwitchHPBarComponent>(), "switchHP");
}

void stopCamera() {
    if (const auto camera = platform::lookup<CameraComponent>("Rocket", "Camera")) {
        camera->moveToHead = false;
        camera->moveFromBody = false;
    }
}

/// A clip's registration point in the coordinates of `stack`.
Point pointIn(const platform::DisplayObject& clip, const platform::DisplayObjectContainer& stack) {
    const auto* parent = clip.parent();
    const Point own{clip.x(), clip.y()};
    // The conversion starts from the parent because x and y are given in the parent's frame. A
    // clip at (3, 4) in an unturned, unscaled pair at (10, 20) comes out as (13, 24). A clip
    // without a parent keeps its own coordinates.
    return parent ? parent->localToLocal(own, stack) : own;
}

}  // namespace

void RocketDestruction::explodeAtRocket() {
    const auto body = rocketBody();
    if (auto clip = libraryClip("RocketExplosionnMov")) {
        EffectsBuilder::createEffect(clip, body ? body->position() : Point{});
    }
}

// The name "res_delay" matters: onHeadDestroyed and onLanding look for it so that a flight that
// already has a result on the way does not get another.
void RocketDestruction::addResultDelay(int ticks) {
    if (const auto game = find("game")) {
        game->addComponent(std::make_shared<DelayBeforeResultComponent>(ticks), "res_delay");
    }
}

// Reuses the rocket's HP component for the head. Its maximum becomes a whole-number share of the
// head's own hit points, passed through the challenge rule, and half of it is then taken away: a
// maximum of 60 leaves 30. Without hit points, parts or a head, the component stays as it was.
void RocketDestruction::headTakesOver() {
    const auto hp = platform::lookup<HPComponent>("Rocket", "HP");
    const auto parts = PartsManager::instance();
    if (!hp || !parts || !parts->head()) {
        return;
    }
    const double headMax =
        platform::toInt32(parts->head()->getStat(PartStats::HP) * RocketStaging::HEAD_HP_SHARE);
    hp->init(RocketBuilder::challengeHitPoints(headMax), parts->getStat(PartStats::ARMOR));
    hp->applyTrueDamage(hp->maxHP() * 0.5);
}

void RocketDestruction::onRocketDestroyed() {
    RocketBuilder::State& s = RocketBuilder::state();
    // Once the body is gone, by staging or by an earlier break-up, destruction belongs to
    // onHeadDestroyed.
    if (s.bodyDetached) {
        return;
    }
    SoundManager::instance().add("ExplosionSnd", SoundManager::SFX);
    // ON_ROCKET_DESTROYED and ON_HEAD_DESTROYED hear the same event, so the first has to go before
    // the second is wired below. The fuel and camera handlers go too, since they would start the
    // normal staging of a rocket that is breaking up.
    for (const RocketListener* listener :
         {&RocketListeners::ON_ROCKET_DESTROYED, &RocketListeners::ON_END_OF_MAIN_FUEL,
          &RocketListeners::DETACH_BODY, &RocketListeners::ON_END_OF_BOOSTERS_FUEL}) {
        listener->unlisten();
    }
    if (const auto camera = platform::lookup<CameraComponent>("Rocket", "Camera")) {
        camera->moveToHead = false;
    }
    resetBuffs();
    if (const auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
        engine->turtOFF();
        RocketBuilder::rocket()->removeComponent("Engine");
    }
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->hideFuelPanel();
    }
    slideHealthPanel();
    // Gives the head its fresh hit points before its own handler starts listening.
    headTakesOver();
    RocketListeners::ON_HEAD_DESTROYED.listen();
    // The break-up takes apart clips and replaces shapes and mass of the live body, so it waits
    // while the world is locked. In that case bodyDetached is still false when this method
    // returns.
    if (StagingTools::worldLocked()) {
        StagingTools::defer(&RocketDestruction::disassembleRocket);
    } else {
        disassembleRocket();
    }
    addChangingEngines();
    explodeAtRocket();
}

void RocketDestruction::disassembleRocket() {
    RocketBuilder::State& s = RocketBuilder::state();
    // Boosters leave first, while their clip is still in the stack and their mass is still part of
    // the rocket's.
    if (!s.boostersDetached) {
        RocketStaging::detachBoosters(true);
    }
    // Checked here as well as in onRocketDestroyed, because this may run later than it was asked
    // for and the body may have been detached in between.
    if (s.bodyDetached) {
        return;
    }
    const auto body = rocketBody();
    const auto stack = rocketStack();
    // breakOff reads the parts' places in the stack, and keepHead then shifts whatever is left in
    // it. In the other order the parts would start from shifted places.
    if (body && stack) {
        breakOff(*body, *stack);
        keepHead(*body, *stack);
    }
    s.bodyDetached = true;
}

void RocketDestruction::breakOff(platform::PhysicsBodyComponent& body,
                                 platform::DisplayObjectContainer& stack) {
    RocketBuilder::State& s = RocketBuilder::state();
    const auto parts = PartsManager::instance();
    const double k = StagingTools::weightMod();
    const double theta = body.rotation();
    // Each side gets half the weight of its part, scaled by the weight modifier: fins of 4000
    // units with a modifier of 1 give 2000 per side, which detachPart turns into 2 kg.
    const double finShare = weightOf(parts->fins()) * 0.5 * k;
    const double engineShare = weightOf(parts->engines()) * 0.5 * k;

    // Frees one half of a pair. The clip is set to its last, most damaged frame, and its place is
    // converted to the stack's frame while it still hangs in the pair. Its turn is the sum of the
    // rocket's, the pair's and its own, since a free body no longer inherits the first two. A
    // missing pair or child is skipped.
    const auto side = [&](const RocketBuilder::ClipPtr& pair, const char* childName, double share,
                          const char* entityName) {
        const auto clip = pair ? pair->child<MovieClip>(childName) : nullptr;
        if (!clip) {
            return;
        }
        clip->gotoAndStop(clip->totalFrames());
        detachPart(body, clip, pointIn(*clip, stack), theta + pair->rotation() + clip->rotation(), share,
                   entityName);
    };
    // Removes the emptied pair from the stack, so that nothing of it is left in the picture that
    // keepHead goes on using. A pair held elsewhere is left alone.
    const auto dropPair = [&](const RocketBuilder::ClipPtr& pair) {
        if (pair && pair->parent() == &stack) {
            stack.removeChild(*pair);
        }
    };

    side(s.finsImg, "left", finShare, RocketBuilder::FIN_L);
    side(s.finsImg, "right", finShare, RocketBuilder::FIN_R);
    dropPair(s.finsImg);
    if (s.finMImg && s.finMImg->numChildren() > 0) {
        const auto middle = s.finMImg->getChildAt(0);
        detachPart(body, middle, pointIn(*middle, stack), theta, finShare, RocketBuilder::FIN_M);
    }
    dropPair(s.finMImg);
    side(s.engineImg, "left", engineShare, RocketBuilder::ENGINE_L);
    side(s.engineImg, "right", engineShare, RocketBuilder::ENGINE_R);
    dropPair(s.engineImg);
    if (s.bodyImg) {
        s.bodyImg->gotoAndStop(s.bodyImg->totalFrames());
        // The zero offset puts the body clip exactly at the rocket's position; its turn is the
        // rocket's.
        detachPart(body, s.bodyImg, {}, theta, weightOf(parts->body()) * k, RocketBuilder::BODY);
    }
}

void RocketDestruction::keepHead(platform::PhysicsBodyComponent& body,
                                 platform::DisplayObjectContainer& stack) {
    RocketBuilder::State& s = RocketBuilder::state();
    if (!s.headImg) {
        return;
    }
    // Copied before the loop because the head can itself be one of the children being moved. With
    // the head at -60 and another child at 20, they end at 0 and 80, so the head sits on the
    // origin and the rest keeps its distance.
    const double lift = s.headImg->y();
    for (const auto& child : stack.children()) {
        child->setY(child->y() - lift);
    }
    s.headImg->gotoAndStop(s.headImg->totalFrames());
    RocketBuilder::centerImage(*s.headImg, 0.0, RocketStaging::HEAD_CENTRE_SCALE);

    auto shapes = std::make_shared<platform::CollisionShapeList>();
    // The head's stored shape becomes the sole shape of the rocket; when there is none the list
    // stays empty and the body has no shape.
    if (const auto found = s.separateShapesByName.find(RocketBuilder::HEAD);
        found != s.separateShapesByName.end()) {
        // Moves the stored shape itself, not a copy, so a second run would move it again. The
        // bodyDetached flag set by disassembleRocket prevents that.
        found->second->shift({0.0, kHeadShapeDrop});
        found->second->setFriction(StagingTools::PART_FRICTION);
        shapes->push_back(found->second);
    }
    body.setCollisionShapes(shapes);
    // Measured after the change of frame and the centring, as both can alter what the clip shows.
    body.setSize({s.headImg->width(), s.headImg->height()});
    body.setMass(StagingTools::massOf(PartsManager::instance()->head()));
}

std::shared_ptr<platform::Entity> RocketDestruction::detachPart(
    platform::PhysicsBodyComponent& rocketBody, const std::shared_ptr<platform::DisplayObject>& clip,
    Point offset, double rotation, double weight, const std::string& entityName) {
    if (!clip) {
        return nullptr;
    }
    // 2500 units make 2.5 kg, while 400 units are raised to 1 kg.
    const double mass = std::max(weight / 1000.0, 1.0);
    const Point push = StagingTools::scaledTo(offset, StagingTools::PART_PUSH);
    // The clip's old place lives on in offset, which goes into the body's position below. Leaving
    // it in the clip as well would count it twice.
    clip->setPosition(0.0, 0.0);
    if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip)) {
        RocketBuilder::centerImage(*container);
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
    // The caller's shared pointer keeps the clip alive between leaving its old parent and joining
    // the new entity.
    if (auto* parent = clip->parent()) {
        parent->removeChild(*clip);
    }
    auto entity = StagingTools::freeBody(clip);
    const auto body = entity->component<platform::PhysicsBodyComponent>("Spatial");
    const Point origin = rocketBody.position();
    body->setPosition({offset.x + origin.x, offset.y + origin.y});
    body->setRotation(rotation);
    body->setSize({clip->width(), clip->height()});
    // The entity gets its name and is initialized before launch applies mass and push to its body.
    entity->initialize(entityName);
    StagingTools::launch(*body, mass, push);
    return entity;
}

// Bursts the head, wherever the flight has got to. The visible blast, sound and debris come at
// once; taking the rocket apart may wait for the world to unlock. The rocket entity itself stays,
// stripped of its parts.
void RocketDestruction::onHeadDestroyed() {
    RocketBuilder::State& s = RocketBuilder::state();
    if (s.headDestroyed) {
        return;
    }
    WorldLinks::submitToChallenge("fail");
    ArrowsComponent::hide();
    WindArrowsComponent::hide();
    GravArrowsComponent::hide();
    SoundManager::instance().add("ExplosionSnd", SoundManager::SFX);
    // Unwired early, so that another "destroyed" event raised during the steps below doesn't enter
    // here again.
    RocketListeners::ON_HEAD_DESTROYED.unlisten();
    RocketListeners::ON_END_OF_BOOSTERS_FUEL.unlisten();
    resetBuffs();
    explodeAtRocket();
    const auto rocket = find("Rocket");
    removeIfPresent(rocket, "changing");
    // While the world is locked only the debris is made now, reading position and velocity from
    // the rocket's live body; hiding and clearing follow by defer.
    if (StagingTools::worldLocked()) {
        createDebris();
        StagingTools::defer(&RocketDestruction::runOnHeadDestroyed);
    } else {
        runOnHeadDestroyed();
        createDebris();
    }
    removeIfPresent(rocket, "HP");
    const auto game = find("game");
    removeIfPresent(game, "statistic");
    stopCamera();
    removeIfPresent(rocket, "btnBoost");
    // A result already shown or counting down stands, and no second delay is added.
    if (game && (game->hasComponent("res_delay") || game->hasComponent("result"))) {
        return;
    }
    addResultDelay(RESULT_DELAY_DESTROYED);
    s.headDestroyed = true;
    removeIfPresent(rocket, "helpImg");
    removeIfPresent(rocket, "helpBImg");
}

// The order is binding: detachBoosters needs the booster clip and hideRocket finds the stack
// through the head clip, and clearRocket lets go of both.
void RocketDestruction::runOnHeadDestroyed() {
    RocketStaging::detachBoosters(true);
    removeControllComponents();
    hideRocket();
    clearRocket();
}

// Scatters the pieces around the rocket's position, or around the origin when it has no body, and
// gives them half its velocity plus a random part so that they drift on along its path.
void RocketDestruction::createDebris() {
    const auto body = rocketBody();
    const Point p = body ? body->position() : Point{};
    const Point v = body ? body->linearVelocity() : Point{};
    platform::Random& random = platform::Random::shared();
    for (int i = 0; i < DEBRIS_COUNT; ++i) {
        const int picture = platform::toInt32(random.next() * DEBRIS_PICTURES);
        const auto bitmap =
            BitmapDataLibrary::instance().getBitmap("lib.parts.DebrisImg_" + std::to_string(picture));
        const auto entity = StagingTools::freeBody(bitmap, kDebrisHalf);
        const auto piece = entity->component<platform::PhysicsBodyComponent>("Spatial");
        // A draw of 0.25 gives 10 - 20 = 10 px to the left; a draw of 0.5 leaves the piece at the
        // rocket's x.
        const double x = p.x + random.next() * kDebrisScatter - kDebrisScatter / 2.0;
        const double y = p.y + random.next() * kDebrisScatter - kDebrisScatter / 2.0;
        piece->setPosition({x, y});
        piece->setRotation(random.next() * 360.0);
        piece->setAngularVelocity(random.next() * kDebrisSpin - kDebrisSpin / 2.0);
        // With the rocket at 100 px/s and a draw of 0.5, the piece flies at 50 + 15 - 15 = 50
        // px/s.
        const double vx =
            v.x * kDebrisSpeedShare + random.next() * kDebrisSpeedScatter - kDebrisSpeedScatter / 2.0;
        const double vy =
            v.y * kDebrisSpeedShare + random.next() * kDebrisSpeedScatter - kDebrisSpeedScatter / 2.0;
        piece->setLinearVelocity({vx, vy});
        entity->initialize("debris_" + std::to_string(i));
    }
}

void RocketDestruction::hideRocket() {
    if (const auto body = rocketBody()) {
        body->setCanMove(false);
        body->setCanRotate(false);
        // A new empty list is set, so the list the body used before is not emptied here.
        body->setCollisionShapes(std::make_shared<platform::CollisionShapeList>());
    }
    // The head's parent is the container holding the rocket's remaining picture, and emptying it
    // hides everything in it. This needs headImg, so it can't follow clearRocket.
    const auto& head = RocketBuilder::state().headImg;
    if (auto* holder = head ? head->parent() : nullptr) {
        holder->removeChildren();
    }
}

void RocketDestruction::clearRocket() {
    if (find("Rocket")) {
        for (const RocketListener* listener :
             {&RocketListeners::ON_ROCKET_DESTROYED, &RocketListeners::ON_HEAD_DESTROYED,
              &RocketListeners::ON_END_OF_MAIN_FUEL, &RocketListeners::ON_END_OF_HEAD_ENGINE_FUEL,
              &RocketListeners::ON_END_OF_BOOSTERS_FUEL}) {
            listener->unlisten();
        }
    }
    RocketBuilder::State& s = RocketBuilder::state();
    s.separateShapesByName.clear();
    // Empties the list in place, so every holder of this same list sees it empty.
    s.partsShapes->clear();
    for (RocketBuilder::ClipPtr* clip :
         {&s.headImg, &s.bodyImg, &s.finsImg, &s.finMImg, &s.engineImg, &s.boostersImg}) {
        clip->reset();
    }
}

void RocketDestruction::removeControllComponents() {
    if (const auto rocket = find("Rocket")) {
        removeIfPresent(rocket, "changing");
        removeIfPresent(rocket, "Controller");
        if (const auto engine = rocket->component<EngineComponent>("Engine")) {
            // The engine is switched off while it is still on the rocket, then removed.
            engine->turtOFF();
            rocket->removeComponent("Engine");
        }
    }
    removeIfPresent(find("game"), "ending");
}

// Runs both stages of the destruction, or just the second when the body has already gone.
void RocketDestruction::fullRocketDestroy() {
    const RocketBuilder::State& s = RocketBuilder::state();
    bool bodyJustDestroyed = false;
    if (!s.bodyDetached) {
        onRocketDestroyed();
        bodyJustDestroyed = true;
    }
    // The state is held by reference, so this sees changes made by onRocketDestroyed just above.
    if (s.headDestroyed) {
        return;
    }
    if (bodyJustDestroyed) {
        // onRocketDestroyed may have deferred the break-up. Blasting the head at once would clear
        // the clips before the break-up could use them.
        StagingTools::defer(&RocketDestruction::onHeadDestroyed, HEAD_BLAST_DELAY);
    } else {
        onHeadDestroyed();
    }
}

void RocketDestruction::fullRocketDestroy1() {
    if (RocketBuilder::state().started) {
        fullRocketDestroy();
    }
}

void RocketDestruction::onLanding() {
    const auto body = rocketBody();
    // World y grows downwards, so -150 counts as on the ground and -250 does not. This ending
    // leads to the comic and returns without asking for a result delay.
    if (Level::instance().level() == Level::MARS && body && body->position().y > MARS_GROUND_Y) {
        RocketInfo::statistic().sendVar(GameStatistic::LAND_MARS, 1);
        if (const auto game = find("game")) {
            game->addComponent(std::make_shared<ShowEndComicsComponent>(), "comics");
        }
        removeControllComponents();
        clearRocket();
        return;
    }
    removeControllComponents();
    clearRocket();
    const auto game = find("game");
    // A rocket that was destroyed before coming to rest already has its result on the way, so the
    // landing adds none.
    if (game && (game->hasComponent("res_delay") || game->hasComponent("result"))) {
        return;
    }
    removeIfPresent(game, "statistic");
    addResultDelay(RESULT_DELAY_LANDED);
    RocketBuilder::state().started = false;
}

}  // namespace velmorra
