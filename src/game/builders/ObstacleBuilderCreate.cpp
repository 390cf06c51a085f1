/*
 * Builds obstacle entities from the rows of the kinds table, singly or as a random group.
 * `createObstacle` finds the row, moves a speed gate within its grid cell and passes Simple rows
 * to `_createSimpleObst`, which loads the art, makes body and renderer, initializes the entity and
 * lets `addBehaviours` add what the row asks for. `_createRandObst` draws kinds and places, then
 * calls `createObstacle` for each. Hints, hit counting and rewards come from the last `prepair`,
 * so that has to run before a flight's obstacles are made.
 */
#include <algorithm>
#include <memory>

#include "game/builders/GameBuilder.h"
#include "game/builders/ObstacleArt.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/ObstMoveForwardComponent.h"
#include "game/components/forObjects/ObstacleEngineComponent.h"
#include "game/components/forObjects/OnHitDestroyUFOComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/forObjects/SendOnceOnHitComponent.h"
#include "game/components/forObjects/SoundComponent.h"
#include "game/components/forObjects/UFOHitOnceComponent.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forRocket/DamaginComponent.h"
#include "game/components/forRocket/ShockComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/GameStatistic.h"
#include "info/parts/PartStats.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/CircleCollisionShape.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "platform/physics/Units.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

constexpr const char* kSpeedGate = "obs.SpeedUPImg";
constexpr const char* kNamePrefix = "obst";
constexpr const char* kMirrored = "R";
/// The speed gate lands somewhere in the middle 300 px of its grid cell's width.
constexpr double kGateSpread = 300;
/// A group row without a count range makes this many.
constexpr std::int32_t kDefaultGroupCount = 5;
/// A circle's offset in metres is this times its centre marker's place over its diameter (both px).
constexpr double kCircleOffsetScale = 1.2;

/// A circle from its markers: a radius factor of the circle's diameter over the clip's width (the
/// shape takes it times the body's larger half side, so the radius is the drawn one on a clip at
/// least as wide as tall), and an offset of 1.2 × the centre marker over the diameter, in metres.
/// Without a radius the circle spans the body's larger half side around the centre marker.
std::shared_ptr<platform::CircleCollisionShape> circleOf(const ObstacleArt::Circle& circle,
                                                         double clipWidth) {
    const double diameter = 2 * circle.radius;
    // Guards both divisions below; the diameter is 0 when the art has a centre marker without its
    // radius marker.
    if (diameter <= 0 || clipWidth <= 0) {
        return std::make_shared<platform::CircleCollisionShape>(
            1.0, platform::physics_units::toMetres(circle.centre));
    }
    // With a clip 100 px wide, a radius of 25 and a centre at (10, 0), the factor is 50 / 100 =
    // 0.5 and the offset is 1.2 * 10 / 50 = 0.24 m along x.
    return std::make_shared<platform::CircleCollisionShape>(
        diameter / clipWidth, platform::Point{kCircleOffsetScale * circle.centre.x / diameter,
                                              kCircleOffsetScale * circle.centre.y / diameter});
}

// The outline is shared by all obstacles of one art, but the shapes are made anew on each call, so
// no two bodies hold the same shape object.
std::shared_ptr<platform::CollisionShapeList> shapesOf(const ObstacleArt& art, bool sensor) {
    auto shapes = std::make_shared<platform::CollisionShapeList>();
    for (const auto& outline : art.polygons) {
        shapes->push_back(std::make_shared<platform::PolygonCollisionShape>(outline));
    }
    for (const auto& circle : art.circles) {
        shapes->push_back(circleOf(circle, art.size.x));
    }
    for (const auto& shape : *shapes) {
        shape->setFriction(1);
        // One density for all shapes makes the body's own weight follow from their area, which
        // counts only for kinds without a set weight.
        shape->setDensity(1);
        shape->setRestitution(0);
        shape->setTrigger(sensor);
    }
    return shapes;
}

/// A clip of one frame is drawn as a plain container of its pieces: it never needs stepping.
std::shared_ptr<platform::DisplayObject> drawing(const std::shared_ptr<platform::MovieClip>& clip) {
    if (clip->totalFrames() != 1) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        return clip;
    }
    auto flat = std::make_shared<platform::Sprite>();
    // The count shrinks with each removal, so taking index 0 until nothing is left moves every
    // piece, in order; an index counting up would skip every second one. The clip is empty
    // afterwards, so anything read from it must be read earlier.
    while (clip->numChildren() > 0) {
        flat->addChild(clip->removeChildAt(0));
    }
    flat->setMouseEnabled(false);
    flat->setMouseChildren(false);
    return flat;
}

std::shared_ptr<platform::DisplayObjectRenderer> objectRenderer(
    std::shared_ptr<platform::DisplayObject> object, bool turns) {
    auto render = std::make_shared<platform::DisplayObjectRenderer>(std::move(object));
    render->setLayerIndex(GameSettings::LAYER_OBJECT);
    // Position and angle are read from the component named "Spatial", the name `_createSimpleObst`
    // gives the body.
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    if (turns) {
        render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));
    }
    return render;
}

std::shared_ptr<platform::PhysicsBodyComponent> newBody(platform::Point position) {
    auto body = std::make_shared<platform::PhysicsBodyComponent>(
        platform::lookup<PhysicsManagerComponent>("Physic", "Manager"));
    body->setPosition(position);
    return body;
}

}  // namespace

ObstacleBuilder::EntityPtr ObstacleBuilder::createObstacle(const std::string& key, platform::Point position,
                                                           const std::string& name) {
    const auto found = obstacles.find(key);
    if (found == obstacles.end()) {
        return nullptr;
    }
    const Kind& row = found->second;
    if (key == kSpeedGate) {
        // Drawn for the gate alone, so other kinds do not use up a number from the shared random
        // stream here.
        const double u = platform::Random::shared().next();
        // The gate sits on the cell's edge in y and around its middle in x. With 560 px cells,
        // (1300, 700) lies in column 2, row 1: y becomes 560, and x becomes 1120 + 280 - 150 plus
        // up to 300, so 1250 to 1550.
        position.y = platform::toInt32(position.y / GRID_CELL) * GRID_CELL;
        position.x = platform::toInt32(position.x / GRID_CELL) * GRID_CELL + GRID_CELL / 2 + u * kGateSpread -
                     kGateSpread / 2;
    }
    // Group rows and rows without a factory end here with null, just like an unknown key. A group
    // listed inside another group would therefore add nothing.
    if (row.func != Factory::Simple) {
        return nullptr;
    }
    // The number is drawn before the art is looked up, so a missing clip still uses one up and
    // leaves a gap in the names. A name given by the caller leaves the counter as it is.
    EntityPtr entity = _createSimpleObst(row, key, name.empty() ? kNamePrefix + _next() : name, position);
    if (entity && !row.ingHelp.empty()) {
        if (auto hint = WorldLinks::makeHint(row.ingHelp)) {
            entity->addComponent(hint, "help");
        }
    }
    return entity;
}

ObstacleBuilder::EntityPtr ObstacleBuilder::_createSimpleObst(const Kind& row, const std::string& /*key*/,
                                                              const std::string& name,
                                                              platform::Point position) {
    std::string symbol = row.img;
    double direction = 1;
    // The draw is made only for rows with the flag. For "obs.HelicImg" a draw of 0.2 picks the art
    // "obs.HelicImgR" and turns its drift of 0.3 into -0.3.
    if (row.has(kDirRand) && platform::Random::shared().next() < 0.5) {
        symbol += kMirrored;
        direction = -1;
    }
    const auto clip = libraryClip(symbol);
    if (!clip) {
        return nullptr;
    }
    // Must come before `drawing`, which may empty the clip: the outline is measured with the
    // markers in place, and they have to be gone before the pieces are shown. Mirrored art has its
    // own symbol and so its own outline.
    const ObstacleArt& art = ObstacleArt::of(symbol, *clip);
    // Each side can be replaced on its own. Circle factors are still worked out against the art's
    // width, not against this size.
    const platform::Point size{row.width != 0 ? row.width : art.size.x,
                               row.height != 0 ? row.height : art.size.y};
    const bool sensor = row.has(kSensor);

    auto body = newBody(position);
    body->setSize(size);
    body->setCollisionShapes(shapesOf(art, sensor));
    auto entity = platform::Entity::create();
    entity->addComponent(body, "Spatial");
    entity->addComponent(objectRenderer(drawing(clip), true), "Render");
    // The body and renderer are in place before this call, while the behaviours join an entity
    // that is already running under its name.
    entity->initialize(name);

    // The body component carries these over to a body the locked world makes only at the next tick.
    if (sensor) {
        // A sensor keeps its place and its weight is not applied: the 5 in the row of
        // "obs.ShtormImg" has no effect on the body.
        body->setCanMove(false);
        body->setCanRotate(false);
    } else if (row.weight != 0) {
        body->setMass(row.weight);
    }
    // 0 in a row means the game's default, so a kind cannot ask for no damping at all by setting
    // 0.
    body->setAngularDamping(row.angDump != 0 ? row.angDump : GameSettings::ANGULAR_DAMPING);
    body->setLinearDamping(row.linDump != 0 ? row.linDump : GameSettings::MIN_LINEAR_DAMPING);
    addBehaviours(*entity, row, direction);
    return entity;
}

void ObstacleBuilder::addBehaviours(platform::Entity& entity, const Kind& row, double direction) const {
    auto engine = std::make_shared<ObstacleEngineComponent>();
    entity.addComponent(engine, "Engine");
    // Goes through the process manager with no delay instead of being called here. The caller has
    // already set mass and damping by this point, so `initStats` runs after them.
    platform::ProcessManager::instance().schedule(engine, 0.0,
                                                  [](ObstacleEngineComponent& e) { e.initStats(); });
    if (row.stabilize != 0) {
        engine->stabilize = row.stabilize;
    }
    if (row.damage > 0) {
        entity.addComponent(std::make_shared<DamaginComponent>(row.damage), "DD");
    }
    if (row.shock != 0) {
        entity.addComponent(std::make_shared<ShockComponent>(platform::toInt32(row.shock)), "Shock");
    }
    if (row.horSpeed != 0) {
        entity.addComponent(std::make_shared<ObstMoveForwardComponent>(row.horSpeed * direction), "hmove");
    }
    if (!row.sound.empty()) {
        entity.addComponent(std::make_shared<SoundComponent>(SoundManager::instance().add(
                                row.sound, SoundManager::SFX, 0, SoundManager::kForever)),
                            "snd");
    }
    // Looked at once, while the obstacle is made; turning the radar on later does not add this
    // component to obstacles already made.
    if (GameBuilder::state().isRadarOn) {
        entity.addComponent(std::make_shared<RegisterToRadarComponent>(row.radar), "reg");
    }
    // The attachers take a shared pointer, so the entity must already be owned by one. Their
    // result can be ignored because they hand back the same entity.
    auto self = entity.shared_from_this();
    for (Attacher attach : row.compFunc) {
        attach(self);
    }
    // The hit senders have different names and do not exclude each other: a UFO kind can carry
    // both "objhit" and "ufohit" and report one contact under both counts.
    if (_addOnObjHit) {
        entity.addComponent(std::make_shared<SendOnceOnHitComponent>(GameStatistic::OBJ_HIT), "objhit");
    }
    if (row.has(kUfo)) {
        entity.addComponent(std::make_shared<SendOnceOnHitComponent>(GameStatistic::UFO_HIT), "ufohit");
        if (_addOnUFOHit != 0) {
            entity.addComponent(std::make_shared<UFOHitOnceComponent>(_addOnUFOHit), "ufoRew");
        }
        // Read from the parts for each obstacle, whereas the reward above was fixed by `prepair`.
        if (WorldLinks::partStat(PartStats::UFO) != 0) {
            entity.addComponent(std::make_shared<OnHitDestroyUFOComponent>(), "onHitDestr");
        }
    }
    if (row.has(kAlly)) {
        entity.addComponent(std::make_shared<SendOnceOnHitComponent>(GameStatistic::ALLY_HIT), "allyhit");
    }
}

std::vector<ObstacleBuilder::EntityPtr> ObstacleBuilder::_createRandObst(const std::string& key,
                                                                         std::int32_t column,
                                                                         std::int32_t row, double cellWidth,
                                                                         double cellHeight) {
    std::vector<EntityPtr> made;
    const auto found = obstacles.find(key);
    // A key without a list to choose from gives an empty result; that covers single kinds and
    // "mutliAst" alike.
    if (found == obstacles.end() || found->second.obj.empty()) {
        return made;
    }
    const Kind& group = found->second;
    auto& random = platform::Random::shared();
    // The draw is cut to a whole number before it is added: with min 2 and max 3, a draw of 0.7
    // gives 2 + 0 = 2. If either bound is 0, the default count is used.
    const std::int32_t count = group.min != 0 && group.max != 0
                                   ? group.min + platform::toInt32(random.next() * (group.max - group.min))
                                   : kDefaultGroupCount;
    for (std::int32_t k = 0; k < count; ++k) {
        const auto pick = static_cast<std::size_t>(
            platform::toInt32(random.next() * static_cast<double>(group.obj.size())));
        // With three kinds a draw of 0.5 gives 1.5, cut to index 1. The clamp keeps the index
        // inside the list even if the product reached its size.
        const std::string& kind = group.obj[std::min(pick, group.obj.size() - 1)];
        // In column 2 with 560 px cells, a draw of 0.25 gives x = 560 * 2.25 = 1260. Kind, x and y
        // are drawn in this order; swapping them would change the layout a given random sequence
        // produces.
        const double x = cellWidth * (column + random.next());
        const double y = cellHeight * (row + random.next());
        // Kinds that make no entity are left out, so the result can be shorter than `count` but
        // holds no nulls.
        if (auto entity = createObstacle(kind, {x, y})) {
            made.push_back(std::move(entity));
        }
    }
    return made;
}

}  // namespace velmorra
