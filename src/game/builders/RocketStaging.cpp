/*
 * Takes the rocket apart in flight as its fuel runs out. When the boosters are spent they drop off
 * as two free bodies. When the main fuel is spent the head takes over the hit points and the
 * camera is sent towards it, and the camera's ready event then lets splitBody divide the rocket
 * into a head and a spare. Handlers are wired and unwired along the way through RocketListeners,
 * and progress is kept in the flags of RocketBuilder::state(), which RocketDestruction reads too.
 * Work on bodies is deferred while the world is locked.
 */
#include "game/builders/RocketStaging.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketListeners.h"
#include "game/builders/StagingTools.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/ChangingEnginesComponent.h"
#include "game/components/forRocket/DamaginComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/TempEngineComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/SwitchHPBarComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/CameraComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/INamed.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {

using platform::MovieClip;
using platform::Point;

std::shared_ptr<UIComponent> ui() {
    return platform::lookup<UIComponent>("game", "ui");
}

std::string shapeName(const platform::CollisionShape& shape) {
    const auto* named = dynamic_cast<const platform::INamed*>(&shape);
    return named ? named->name() : std::string();
}

// Turns a point about the origin: (0, -10) by 90 degrees becomes (10, 0). With y pointing down,
// that is clockwise on the screen.
Point turned(Point p, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

std::shared_ptr<platform::DisplayObjectRenderer> rocketRenderer(
    std::shared_ptr<platform::DisplayObject> shown) {
    auto render = std::make_shared<platform::DisplayObjectRenderer>(std::move(shown));
    render->setLayerIndex(GameSettings::LAYER_ROCKET);
    // Position and turn are read from the "Spatial" component of the entity the renderer is put
    // on, so after a split the head and the spare each follow their own body.
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));
    return render;
}

/// Moves `clip` from wherever it is into `target`, on top.
void moveInto(const std::shared_ptr<platform::DisplayObject>& clip,
              platform::DisplayObjectContainer& target) {
    if (auto* parent = clip->parent()) {
        parent->removeChild(*clip);
    }
    target.addChild(clip);
}

/// The boosters' engine, its flames kept on the head once the boosters are gone.
void keepOnHead(BoosterComponent& boosters) {
    boosters.turnOFF();
    boosters.updateParticlesPosition();
    boosters.switchToHeadMod();
}

void addHeadEngines(platform::Entity& rocket) {
    // RocketDestruction adds the same component under this name, hence the check.
    if (!rocket.hasComponent("changing")) {
        rocket.addComponent(std::make_shared<ChangingEnginesComponent>(), "changing");
    }
    rocket.addComponent(std::make_shared<TempEngineComponent>(), "Engine");
}

}  // namespace

void RocketStaging::onEndOfBoostersFuel() {
    RocketListeners::ON_END_OF_BOOSTERS_FUEL.unlisten();
    if (StagingTools::worldLocked()) {
        // The lambda supplies the default argument, which a plain pointer to detachBoosters could
        // not carry.
        StagingTools::defer([] { detachBoosters(); });
    } else {
        detachBoosters();
    }
}

void RocketStaging::detachBoosters(bool silent) {
    RocketBuilder::State& s = RocketBuilder::state();
    // The silent form serves the destruction, so both boosters are shown at their last, most
    // damaged frame before they come off.
    if (silent && s.boostersImg) {
        for (const char* side : {"left", "right"}) {
            if (auto clip = s.boostersImg->child<MovieClip>(side)) {
                clip->gotoAndStop(clip->totalFrames());
            }
        }
    }
    if (!silent) {
        SoundManager::instance().add("BoostersDetachSnd", SoundManager::SFX);
    }
    if (s.boostersDetached) {
        return;
    }
    if (const auto display = ui()) {
        display->hideBoosterPanel();
    }
    if (!s.boostersImg) {
        Zylo::log("WARNING:  call to RocketBuilder.detachBoosters while boosterImg == null");
        return;
    }
    const auto rocket = RocketBuilder::rocket();
    const auto body = rocket->component<platform::PhysicsBodyComponent>("Spatial");
    if (body) {
        const auto shapes = body->collisionShapes();
        // Filters the body's own list in place; _setMassAndShapes then hands the list back to the
        // body together with the reduced mass.
        std::erase_if(*shapes, [](const auto& shape) {
            const std::string name = shapeName(*shape);
            return name == RocketBuilder::BOOSTER_L || name == RocketBuilder::BOOSTER_R;
        });
        const double mass = StagingTools::massOf(PartsManager::instance()->boosters());
        if (StagingTools::worldLocked()) {
            // Body and shapes are captured as shared pointers, so they still exist when the
            // deferred call runs.
            StagingTools::defer([body, mass, shapes] { _setMassAndShapes(*body, mass, shapes); });
        } else {
            _setMassAndShapes(*body, mass, shapes);
        }
        // The rocket loses the mass of the whole pair and each booster gets half: with 6 kg of
        // boosters the rocket loses 6 and each free body weighs 3.
        dropBooster(*body, "left", RocketBuilder::BOOSTER_L, mass / 2.0);
        dropBooster(*body, "right", RocketBuilder::BOOSTER_R, mass / 2.0);
    }
    // The pair leaves the stack after both drops, because dropBooster uses its parent to work out
    // where the boosters are.
    if (auto* parent = s.boostersImg->parent()) {
        parent->removeChild(*s.boostersImg);
    }
    rocket->removeComponent("Boosters");
    rocket->removeComponent("BoostController");
    s.boostersDetached = true;
}

void RocketStaging::_setMassAndShapes(platform::PhysicsBodyComponent& body, double mass,
                                      const std::shared_ptr<platform::CollisionShapeList>& shapes) {
    // A deferred call can find that the body has meanwhile left its entity or the world; then
    // there is nothing to change.
    if (!body.entity() || !body.body()) {
        return;
    }
    // Read before the shapes are set, so the subtraction starts from the mass the rocket flew
    // with, whatever setting shapes does to it.
    const double before = body.mass();
    body.setCollisionShapes(shapes);
    body.setMass(before - mass);
}

void RocketStaging::dropBooster(platform::PhysicsBodyComponent& rocketBody, const char* side,
                                const char* name, double mass) {
    const auto& boosters = RocketBuilder::state().boostersImg;
    const auto clip = boosters->child<MovieClip>(side);
    if (!clip) {
        return;
    }
    Point q{clip->x(), clip->y()};
    if (const auto* parent = boosters->parent()) {
        // From the pair's frame to that of the stack, so the place is relative to the rocket and
        // can be added to its position below.
        q = boosters->localToLocal(q, *parent);
    }
    // The gap is added before the push is worked out, so the push follows from the place where the
    // booster really starts.
    const Point gap = StagingTools::scaledTo(q, BOOSTER_GAP);
    q = {q.x + gap.x, q.y + gap.y};
    const Point push = StagingTools::scaledTo(q, StagingTools::PART_PUSH);

    boosters->removeChild(*clip);
    const auto entity = StagingTools::freeBody(clip);
    const auto body = entity->component<platform::PhysicsBodyComponent>("Spatial");
    const Point origin = rocketBody.position();
    body->setPosition({q.x + origin.x, q.y + origin.y});
    body->setRotation(clip->rotation());
    entity->initialize(name);
    if (StagingTools::worldLocked()) {
        StagingTools::defer([body, mass, push] {
            // Checked again at the time of the call, since the booster may have been removed while
            // the launch was waiting.
            if (body->entity() && body->body()) {
                StagingTools::launch(*body, mass, push);
            }
        });
    } else {
        StagingTools::launch(*body, mass, push);
    }
}

void RocketStaging::passHitPointsToHead() {
    const auto hp = platform::lookup<HPComponent>("Rocket", "HP");
    const auto parts = PartsManager::instance();
    if (!hp || !parts || !parts->head()) {
        return;
    }
    // Taken before init, which replaces both the current and the maximum hit points.
    const double kept = hp->hp() / hp->maxHP();
    hp->init(platform::toInt32(parts->head()->getStat(PartStats::HP) * HEAD_HP_SHARE),
             parts->getStat(PartStats::ARMOR));
    // The head suffers half of the share the rocket had lost. With 20 of 100 points left and a new
    // maximum of 50, the damage is 50 * 0.5 * 0.8 = 20 and 30 remain. An undamaged rocket gives a
    // full head, and even an almost destroyed one leaves about half.
    hp->applyTrueDamage(hp->maxHP() * 0.5 * (1.0 - kept));
}

void RocketStaging::onEndOfMainFuel() {
    const auto display = ui();
    if (display) {
        if (auto message = libraryClip("OutOfFuelMov")) {
            display->addMessage(message);
        }
        display->hideFuelPanel();
    }
    if (const auto game = platform::EntityRegistry::instance().find("game");
        game && !game->hasComponent("switchHP")) {
        if (display) {
            display->lockHP = true;
        }
        game->addComponent(std::make_shared<SwitchHPBarComponent>(), "switchHP");
    }
    passHitPointsToHead();

    const auto rocket = RocketBuilder::rocket();
    // From here a "destroyed" event means the head, even though the body is still attached until
    // the split.
    RocketListeners::ON_ROCKET_DESTROYED.unlisten();
    RocketListeners::ON_HEAD_DESTROYED.listen();
    rocket->removeComponent("Engine");
    if (const auto camera = rocket->component<CameraComponent>("Camera")) {
        // The body is not split off here: detachBody waits for the camera's ready event, which it
        // is wired to hear two lines below. Without a camera that wiring is not made.
        camera->moveToHead = true;
        RocketListeners::ON_END_OF_MAIN_FUEL.unlisten();
        RocketListeners::DETACH_BODY.listen();
    }
}

void RocketStaging::detachBody() {
    SoundManager::instance().add("BodyDetachSnd", SoundManager::MUSIC);
    RocketListeners::DETACH_BODY.unlisten();
    const auto rocket = RocketBuilder::rocket();
    if (const auto buffs = rocket->component<BuffsComponent>("buffs")) {
        buffs->resetBuffs();
    }
    // splitBody swaps the rocket's physics body for another, so it must not run while the world is
    // locked.
    if (StagingTools::worldLocked()) {
        StagingTools::defer(&RocketStaging::detachBody);
        return;
    }
    splitBody();
}

// Divides the rocket in two. The old body and stack go to a new entity, "spare", while the entity
// "Rocket" gets a new body and picture for the head. Lookups by name and handlers wired on
// "Rocket" therefore go on with the head.
void RocketStaging::splitBody() {
    const auto rocket = RocketBuilder::rocket();
    const auto body = rocket->component<platform::PhysicsBodyComponent>("Spatial");
    const auto render = rocket->component<platform::DisplayObjectRenderer>("Render");
    const auto stack =
        render ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(render->displayObject())
               : nullptr;
    if (!body || !stack) {
        Zylo::log("Error: spatial or render not found RocketBuilder.detachBody");
        return;
    }
    RocketBuilder::State& s = RocketBuilder::state();
    // Motion, size and mass are noted before the components are removed, as both halves are set up
    // from them.
    const Point p = body->position();
    const double theta = body->rotation();
    const Point v = body->linearVelocity();
    const double spin = body->angularVelocity();
    const Point size = body->size();
    const double mass = body->mass();

    // Finds the centres of both halves relative to the rocket's origin, then turns them with the
    // rocket. A body clip at y -20 with a height of 60 has its centre at 10: (0, 10) for an
    // upright rocket, (-10, 0) for one turned by 90 degrees. This has to precede the centring
    // below, which moves the clips.
    const double headY = s.headImg ? s.headImg->y() : 0.0;
    const double headH = s.headImg ? s.headImg->height() : 0.0;
    const Point headOffset = turned({0.0, headY - headH * (0.5 - GameSettings::HEAD_CENTER_OFFSET)}, theta);
    const double bodyY = s.bodyImg ? s.bodyImg->y() + s.bodyImg->height() * 0.5 : 0.0;
    const Point bodyOffset = turned({0.0, bodyY}, theta);

    auto headBody = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    // Frees both names for the head's components. The local shared pointers keep the old body and
    // renderer alive until the spare takes over the body and stack.
    rocket->removeComponent("Spatial");
    rocket->removeComponent("Render");
    RocketListeners::ON_END_OF_HEAD_ENGINE_FUEL.listen();

    auto headShapes = std::make_shared<platform::CollisionShapeList>();
    auto& shapes = *body->collisionShapes();
    // Walks from the back so that erasing is harmless: erase returns the element after the gap,
    // and the next decrement steps to the one before it. Head shapes and those of boosters still
    // attached move over to the head.
    for (auto it = shapes.end(); it != shapes.begin();) {
        --it;
        const std::string name = shapeName(**it);
        if (name == RocketBuilder::BOOSTER_L || name == RocketBuilder::BOOSTER_R ||
            name == RocketBuilder::HEAD) {
            headShapes->push_back(*it);
            it = shapes.erase(it);
        }
    }

    auto head = std::make_shared<platform::Sprite>();
    // Unturned, so that the widths and heights below are those of the upright picture.
    stack->setRotation(0.0);
    const auto parts = PartsManager::instance();
    // The head keeps all that isn't body, engines or fins, including boosters still attached. With
    // 30 kg in total and 10, 5 and 3 for those parts, the head has 12 and the spare 18, so no mass
    // is lost.
    const double headMass = mass - StagingTools::massOf(parts->body()) -
                            StagingTools::massOf(parts->engines()) - StagingTools::massOf(parts->fins());
    const double spareMass = mass - headMass;
    // Boosters that were dropped earlier no longer have the stack as parent and stay out. They go
    // in before the head, so the head is drawn over them.
    if (s.boostersImg && s.boostersImg->parent() == stack.get()) {
        moveInto(s.boostersImg, *head);
    }
    if (s.headImg && s.headImg->parent()) {
        moveInto(s.headImg, *head);
    }
    if (auto* parent = stack->parent()) {
        parent->removeChild(*stack);
    }
    // Centred and measured after the head has moved out, so that each half is judged by its own
    // clips.
    RocketBuilder::centerImage(*stack);
    RocketBuilder::centerImage(*head, 0.0, HEAD_CENTRE_SCALE);
    const Point headSize{head->width(), head->height()};
    const Point spareSize{stack->width(), stack->height()};

    _adjustShapes(*headShapes, headSize, size, -GameSettings::HEAD_CENTER_OFFSET);
    // One box replaces the remaining part shapes. Its corners are in half-sizes of the body, so it
    // spans the spare's full height.
    auto spareBox = std::make_shared<platform::PolygonCollisionShape>(std::vector<Point>{
        {-SPARE_HALF_WIDTH, 1}, {-SPARE_HALF_WIDTH, -1}, {SPARE_HALF_WIDTH, -1}, {SPARE_HALF_WIDTH, 1}});
    spareBox->setFriction(StagingTools::PART_FRICTION);
    body->setCollisionShapes(
        std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{spareBox}));

    headBody->setCollisionShapes(headShapes);
    headBody->setSize(headSize);
    headBody->setPosition({p.x + headOffset.x, p.y + headOffset.y});
    body->setSize(spareSize);
    body->setPosition({p.x + bodyOffset.x, p.y + bodyOffset.y});
    // Both halves get the same turn, speed and spin, so they carry on together at the moment of
    // the split.
    for (auto* part : {headBody.get(), body.get()}) {
        part->setRotation(theta);
        part->setLinearVelocity(v);
        part->setAngularVelocity(spin);
    }
    auto spare = platform::Entity::create();
    spare->addComponent(body, "Spatial");
    rocket->addComponent(headBody, "Spatial");
    spare->addComponent(rocketRenderer(stack), "Render");
    rocket->addComponent(rocketRenderer(head), "Render");
    spare->addComponent(std::make_shared<DamaginComponent>(1.0), "dam");
    spare->initialize("spare");

    // Masses are set once both bodies are on their entities and the spare is initialized.
    headBody->setMass(headMass);
    body->setMass(spareMass);
    headBody->setAngularDamping(GameSettings::ANGULAR_DAMPING);
    body->setAngularDamping(GameSettings::ANGULAR_DAMPING);

    addHeadEngines(*rocket);
    // Boosters that still burn at the split stay with the head.
    if (const auto boosters = rocket->component<BoosterComponent>("Boosters")) {
        keepOnHead(*boosters);
    }
    // From now on RocketDestruction treats the rocket as a bare head: onRocketDestroyed returns at
    // once and a self-destruction goes straight to the head's blast.
    s.bodyDetached = true;
}

void RocketStaging::onEndOfHeadEngineFuel() {
    if (const auto display = ui()) {
        if (auto message = libraryClip("OutOfFuelMov")) {
            display->addMessage(message);
        }
    }
    RocketListeners::ON_END_OF_HEAD_ENGINE_FUEL.unlisten();
}

void RocketStaging::_adjustShapes(const platform::CollisionShapeList& shapes, Point newSize, Point oldSize,
                                  double yShift) {
    // Without shapes the limits below would keep their extreme starting values and give a
    // meaningless offset.
    if (shapes.empty()) {
        return;
    }
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const auto& shape : shapes) {
        minX = std::min(minX, shape->minX());
        maxX = std::max(maxX, shape->maxX());
        minY = std::min(minY, shape->minY());
        maxY = std::max(maxY, shape->maxY());
    }
    // Moves the middle of the common bounding box to the origin, then adds yShift. For y from -1
    // to -0.5 the first part is -0.25 + 1 = 0.75, which brings the middle, -0.75, to 0.
    const Point offset{-(maxX - minX) / 2.0 - minX, -(maxY - minY) / 2.0 - minY + yShift};
    // All shapes get the same shift, so their arrangement is kept; only then are they converted
    // from the old body's size to the new one's.
    for (const auto& shape : shapes) {
        shape->shift(offset);
        shape->resize(newSize, oldSize);
    }
}

// The mass is given without the weight modifier: 2 with a modifier of 0.5 takes 1 off the body. A
// body that has left its entity or the world is not touched.
void RocketStaging::removeCargo(platform::PhysicsBodyComponent& body, double mass) {
    if (body.entity() && body.body()) {
        body.setMass(body.mass() - mass * StagingTools::weightMod());
    }
}

}  // namespace velmorra
