/*
 * Puts a flight's world together as named entities, each filled with components first and then
 * initialized under its name. Physics has to come first, because the ground and the launcher pad
 * look up its manager for their bodies, and the ground takes its width from the world bounds.
 * Background and decor work out how far each layer shifts from the stage heights in BgBuilder. The
 * game entity comes last: it resets the per-flight flags, decides on spawner and radar, and hands
 * its display to the selected challenge.
 */
#include <memory>

#include "game/Level.h"
#include "game/builders/BgBuilder.h"
#include "game/builders/GameBuilder.h"
#include "game/components/forGround/AiBgComponent.h"
#include "game/components/forGround/AiGroundComponent.h"
#include "game/components/forObjects/AiBgDecorComponent.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "game/components/forObjects/ChallengeUpdateComponent.h"
#include "game/components/forRocket/GroundDamagingComponent.h"
#include "game/components/forRocket/ObjectStoppintComponent.h"
#include "game/components/forRocket/WindComponent.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "game/components/gameHelpers/LoadingComponent.h"
#include "game/components/gameHelpers/StartComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "game/components/misc/DisplayContainerRenderer.h"
#include "game/components/misc/ParalaxMovementComponent.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "game/components/misc/ShowLinesComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/checkpoints/HeightMoneyFactor.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PictureEntry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "platform/display/Sprite.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Scene.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {

// The y axis points down: gravity is positive, and places high above the ground have negative y.
constexpr platform::Point kEarthGravity{0.0, 9.81};
/// The pad's start place and size, px.
constexpr platform::Point kLauncherPosition{0.0, GameSettings::GROUND_OFFSET - 110.0};
// The height follows the ground offset and is positive only while that offset is above 350.
constexpr platform::Point kLauncherSize{220.0, GameSettings::GROUND_OFFSET - 350.0};
constexpr double kGroundHeight = 200;
constexpr double kGroundFriction = 300;
constexpr double kLauncherFriction = 10;

// One decor layer's fixed data. `depth` sets the parallax share in `createDecor`; the other
// numbers go to the layer's AiBgDecorComponent as they stand.
struct DecorLayer {
    const char* entity;
    int layer;
    const char* table;
    double depth;
    int cellsAround;
    int rowLimit;
    double minScaleX, maxScaleX, minScaleY, maxScaleY;
    double alpha;
};

// clang-format off
constexpr DecorLayer kDecorLayers[] = {
    // entity        layer                                 table         depth cells rows  x scale    y scale    alpha
    {"DecorFar",   GameSettings::LAYER_DECOR_FAR,   "decorFar",   0.3,  3,    -2,   0.5, 1,    0.5, 1,    0.55},
    {"DecorNear",  GameSettings::LAYER_DECOR_NEAR,  "decorNear",  0.55, 2,    -2,   0.5, 1,    0.5, 1,    1},
    {"DecorFront", GameSettings::LAYER_DECOR_FRONT, "decorFront", 1,    1,    -2,   1.5, 2,    1.5, 2,    0.75},
};
// clang-format on

std::shared_ptr<PhysicsManagerComponent> physics() {
    // Null until `createPhysics` has run, and again once the entity is destroyed, so callers that
    // use the manager directly test it.
    return platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
}

/// A static box body that fills its own size.
std::shared_ptr<platform::PhysicsBodyComponent> staticBox(platform::Point position, platform::Point size,
                                                          double friction) {
    auto body = std::make_shared<platform::PhysicsBodyComponent>(physics());
    body->setPosition(position);
    body->setSize(size);
    // The corners run from -1 to 1 around the body's position and are fitted to its size: for a
    // size of {200, 100} the corner {-1, -1} lies 100 px left of the position and 50 px above it.
    auto box = std::make_shared<platform::PolygonCollisionShape>(
        std::vector<platform::Point>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    box->setDensity(0);
    box->setFriction(friction);
    box->setRestitution(0);
    body->setCollisionShapes(
        std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{box}));
    return body;
}

/// A picture placed by its registration point, as a clip would place it.
std::shared_ptr<platform::DisplayObject> picture(std::string_view symbol) {
    // The offset sits on the bitmap inside a holder, because the renderer later moves the holder
    // itself; an offset on the moved object would be overwritten. A registration point of (40, 25)
    // puts the bitmap at (-40, -25). An unknown symbol gives an empty holder, not null.
    auto& library = platform::AssetLibrary::instance();
    auto holder = std::make_shared<platform::Sprite>();
    if (auto bitmap = library.create(symbol)) {
        if (const platform::PictureEntry* entry = library.picture(symbol)) {
            bitmap->setPosition(-entry->originX, -entry->originY);
        }
        holder->addChild(bitmap);
    }
    return holder;
}

/// Shows `object` where its entity's body is.
std::shared_ptr<platform::DisplayObjectRenderer> bodyRenderer(std::shared_ptr<platform::DisplayObject> object,
                                                              int layer) {
    // The reference is by component name, so the entity this renderer joins needs a body called
    // "Spatial".
    auto render = std::make_shared<platform::DisplayObjectRenderer>(std::move(object));
    render->setLayerIndex(layer);
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    return render;
}

/// A container renderer whose container takes no touches.
std::shared_ptr<DisplayContainerRenderer> containerRenderer(int layer) {
    auto render = std::make_shared<DisplayContainerRenderer>();
    render->setLayerIndex(layer);
    if (auto container = render->container()) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
    return render;
}

// Null both when there is no challenge manager and when no challenge is selected.
std::shared_ptr<BaseChallenge> selectedChallenge() {
    const auto& challenges = RocketInfo::info().challenges;
    return challenges ? challenges->selectedChallange() : nullptr;
}

}  // namespace

// One State per run. Its parts are cleared in different places: the flags in `createGame`, the
// particle list in `destroyGame`, the two clips in `removeTransferClips` or at the end of their
// own transfer.
GameBuilder::State& GameBuilder::state() {
    return platform::Run::current().single<State>();
}

void GameBuilder::createScene(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    platform::SceneView view;
    view.container = container;
    platform::Scene::setUp(view, "GameScene");
}

void GameBuilder::createPhysics() {
    auto entity = platform::Entity::create();
    auto manager = std::make_shared<PhysicsManagerComponent>();
    entity->addComponent(manager, "Manager");
    entity->initialize("Physic");
    // While the world is stepping its gravity is left alone, and the change waits for the next
    // tick. The callback goes through `_changeGravity2`, which looks the manager up again and does
    // nothing if it has gone.
    if (manager->locked()) {
        platform::ProcessManager::instance().schedule(
            manager, 0.0, [](PhysicsManagerComponent&) { _changeGravity2(kEarthGravity); });
    } else {
        manager->setGravity(kEarthGravity);
    }
}

void GameBuilder::createGround() {
    auto entity = platform::Entity::create();
    // As wide as the whole physics world; with no manager the width falls back to 0.
    const double width = physics() ? physics()->worldBounds().width : 0.0;
    entity->addComponent(std::make_shared<GroundDamagingComponent>(), "damaging");
    entity->addComponent(staticBox({0, GameSettings::GROUND_OFFSET}, {width, kGroundHeight}, kGroundFriction),
                         "Spatial");
    entity->addComponent(std::make_shared<ObjectStoppintComponent>(), "objstop");
    entity->initialize("Ground");
}

void GameBuilder::createLauncher() {
    auto entity = platform::Entity::create();
    entity->addComponent(staticBox(kLauncherPosition, kLauncherSize, kLauncherFriction), "Spatial");
    // Both pictures follow the same body, so moving the pad's body in a stage switch moves them
    // together. The launcher is drawn one layer above its ground piece.
    entity->addComponent(bodyRenderer(picture("assets.bg.LauncherImg"), GameSettings::LAYER_LAUNCHER + 1),
                         "Render");
    entity->addComponent(bodyRenderer(picture("lib.GroundLauncherImg"), GameSettings::LAYER_LAUNCHER), "img");
    entity->initialize("Lancher");
}

void GameBuilder::createBackground() {
    const BgBuilder& stages = BgBuilder::instance();
    const auto& tiles = stages.getImages(Level::SKY);
    const double tileHeight = stages.getSize(Level::SKY).y;
    const double space = stages.getHeight(Level::SPACE);
    // The vertical parallax share spreads the sky tiles over the whole climb to the height of
    // space, counting each tile 2 px short and leaving one tile out. With a space height of 10400,
    // a scene height of 400 and five tiles of 502 px it is (10400 - 4 * 500) / 10000 = 0.84. The
    // count becomes a double before the 1 is taken off, so an empty list cannot wrap around as an
    // unsigned number. The space height must differ from the scene height.
    const double modY = (space - (static_cast<double>(tiles.size()) - 1) * (tileHeight - 2)) /
                        (space - GameSettings::SCENE_HEIGHT);

    auto bg = platform::Entity::create();
    bg->addComponent(containerRenderer(GameSettings::LAYER_BG), "Img");
    bg->addComponent(std::make_shared<AiBgComponent>(tiles, tileHeight), "ai");
    bg->addComponent(std::make_shared<ParalaxMovementComponent>(1, modY), "paralax");
    bg->initialize("Bg");

    auto ground = platform::Entity::create();
    auto strip = containerRenderer(GameSettings::LAYER_GROUND);
    // The strip starts at the pad's place, so the two line up at launch.
    strip->setPosition(kLauncherPosition);
    ground->addComponent(strip, "Img");
    // The stage name is part of the picture symbol. The first piece is made a std::string so that
    // `+` joins text.
    auto groundAi = std::make_shared<AiGroundComponent>(std::string("assets.bg.Ground") + Level::SKY + "Img");
    ground->addComponent(groundAi, "ai");
    ground->initialize("GroundImg");
    // Called only after the entity is initialized, when the component already belongs to a named
    // entity with its "Img" container.
    groundAi->init();
}

void GameBuilder::createDecor(const std::string& stage) {
    const double height = BgBuilder::instance().getHeight(stage);
    for (const DecorLayer& decor : kDecorLayers) {
        // A depth of 1 gives 0, and smaller depths give larger shares. With a stage height of
        // 10400 and a scene height of 400, DecorFar gets 7280 / 10000 = 0.728, DecorNear 0.468 and
        // DecorFront 0. Both axes use the same share. The stage height must differ from the scene
        // height.
        const double mod = (height - height * decor.depth) / (height - GameSettings::SCENE_HEIGHT);
        auto entity = platform::Entity::create();
        entity->addComponent(containerRenderer(decor.layer), "Img");
        entity->addComponent(std::make_shared<ParalaxMovementComponent>(mod, mod), "paralax");
        entity->addComponent(std::make_shared<AiBgDecorComponent>(
                                 decor.table, decor.depth, decor.cellsAround, decor.rowLimit, decor.minScaleX,
                                 decor.maxScaleX, decor.minScaleY, decor.maxScaleY, decor.alpha),
                             "ai");
        entity->initialize(decor.entity);
    }
}

// Order matters here: the per-flight values are reset before any component is made, and the
// challenge starts only when the game entity is initialized and its display can be handed over.
void GameBuilder::createGame(const std::shared_ptr<platform::MovieClip>& window) {
    State& s = state();
    HeightMoneyFactor::instance().value = 1;
    s.intoSpaceSent = false;
    // A flight abandoned in the middle of a transfer leaves this true, and `switchStageTo` would
    // then refuse every request of the new flight.
    s._changing = false;
    RocketInfo::statistic().reset();
    if (const auto& checkpoints = RocketInfo::info().checkpt) {
        // The old checkpoints are deleted before loading, so those of the last flight do not stay
        // beside the new ones.
        checkpoints->deleteCheckpoints();
        checkpoints->load();
    }

    auto game = platform::Entity::create();
    game->addComponent(std::make_shared<EntityDestroyerComponent>(), "destroyer");
    const auto challenge = selectedChallenge();
    // A speed race has its own markers and no obstacle streaming.
    if (!challenge || challenge->type() != "speedrace") {
        game->addComponent(std::make_shared<AiOjectsSpawnComponent>(), "spawn");
    }
    // Kept in a local because the start component needs its message layer and the challenge needs
    // the display itself.
    auto ui = std::make_shared<UIComponent>(window);
    game->addComponent(ui, "ui");
    const auto parts = PartsManager::instance();
    // No parts manager counts as a power of 0, which means no radar.
    const double radarPower = parts ? parts->getStatValue(PartStats::RADAR) : 0.0;
    s.isRadarOn = radarPower != 0.0;
    // The radar panel follows the part alone: a radar that runs only for a challenge's arrows
    // leaves the panel hidden.
    if (auto radar = window ? window->descendant<platform::DisplayObject>("radar") : nullptr) {
        radar->setVisible(s.isRadarOn);
    }
    // A challenge's arrows are driven by the radar, so it runs even without a radar part.
    const bool needArrow = challenge && challenge->needArrow;
    // With arrows but no part the component is made with power 0. Speed-race markers look for
    // "radar" by name, so they register in this case too.
    if (s.isRadarOn || needArrow) {
        auto radar = std::make_shared<RadarComponent>(platform::toInt32(radarPower));
        radar->displayArrows = needArrow;
        game->addComponent(radar, "radar");
    }
    game->addComponent(std::make_shared<WindComponent>(), "wind");
    game->addComponent(std::make_shared<StartComponent>(ui->layerMessages()), "start");
    game->initialize("game");

    // Runs after `initialize`, so a challenge that looks up "game" or its components while
    // starting can find them.
    if (challenge) {
        game->addComponent(std::make_shared<ChallengeUpdateComponent>(challenge), "chalUpd");
        challenge->startFlight(ui.get());
    }

    game->addComponent(std::make_shared<LoadingComponent>(), "loading");
    auto lines = std::make_shared<ShowLinesComponent>();
    lines->setLayerIndex(GameSettings::LAYER_LINES);
    game->addComponent(lines, "lines");
    // Puts the level back to the sky, whatever stage the previous flight ended in.
    Level::instance().setLevel(Level::SKY);
}

// Does nothing without a manager, which lets a scheduled call arrive after the physics entity has
// gone.
void GameBuilder::_changeGravity2(platform::Point gravity) {
    if (auto manager = physics()) {
        manager->setGravity(gravity);
    }
}

// The stop is undone by the matching start in `onTransferComplete`, so this belongs only where a
// playing clip will end the transfer.
void GameBuilder::_changeGravity(platform::Point gravity) {
    _changeGravity2(gravity);
    platform::ProcessManager::instance().stop(platform::StopReason::Transfer);
}

}  // namespace velmorra
