/*
 * Builds the flight's rocket entity: the part clips are stacked in one container, a physics body
 * is laid over that stack, and the markers in the part art become the body's polygons. Order
 * matters, because the container must be filled and centred before it is measured: its size sets
 * both the pad position and the scale of the flight vertices. The steps hand the clips to each
 * other through `state()`, which `createRocketRender` fills and `createShape` extends with images
 * and shapes. Mass, camera and overlays follow once the body exists.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/builders/RocketListeners.h"
#include "game/components/forBonuses/BonusComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/misc/CameraComponent.h"
#include "game/components/misc/DisplayContainerRenderer.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "info/RocketInfo.h"
#include "info/challenges/CargoChallange.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {

using platform::MovieClip;
using platform::Point;

constexpr const char* kRocket = "Rocket";
constexpr const char* kMarkerPrefix = "point";
// Top-left corner of the joint picture before centring, px; the shop's preview places it at the
// same point.
constexpr Point kJointPosition{-15.0, -2.0};
/// World y of the stack's bottom edge on the launch pad, and the x of its origin; px.
constexpr double kPadTop = 268.0;
constexpr double kPadX = 2.0;
/// Where the stack's top edge sits, as a shift of the centring: -0.4 H above the origin.
constexpr double kStackShift = -0.1;
constexpr double kFlightFriction = 10.0;
/// Flight vertices are cut toward zero to thousandths of a half-size.
constexpr double kVertexGrid = 1000.0;
/// Mass units per unit of the part stat "weight".
constexpr double kMassPerWeight = 0.001;
/// How much higher the camera's floor sits in a race along the ground, px.
constexpr double kRaceCameraFloor = 150.0;

// Truncation works toward zero for both signs, so a vertex never moves away from the origin:
// 0.4567 becomes 0.456 and -0.4567 becomes -0.456.
double cut(double halfSizes) {
    return std::trunc(kVertexGrid * halfSizes) / kVertexGrid;
}

/// The pick-ups' pull toward this rocket.
void setMagnet() {
    const PartsManager& parts = *PartsManager::instance();
    BonusComponent::magnet() = {parts.getStatValue(PartStats::GATHER, 0.0),
                                parts.getStatValue(PartStats::GATHER_POWER, 0.0)};
}

/// In flight every part clip rests on its first frame, the pairs of sides as well as their sides.
void addPart(platform::DisplayObjectContainer& container, const RocketBuilder::ClipPtr& clip) {
    if (clip) {
        clip->gotoAndStop(1);
        container.addChild(clip);
    }
}

}  // namespace

RocketBuilder::State& RocketBuilder::state() {
    return platform::Run::current().single<State>();
}

// Looks the entity up by name on each call instead of keeping a pointer, so once an old rocket has
// left the registry the next call makes a new one.
std::shared_ptr<platform::Entity> RocketBuilder::rocket() {
    if (auto found = platform::EntityRegistry::instance().find(kRocket)) {
        return found;
    }
    auto made = platform::Entity::create();
    made->initialize(kRocket);
    return made;
}

void RocketBuilder::centerImage(platform::DisplayObjectContainer& container, double shift, double scale) {
    const platform::Rect bounds = container.localBounds();
    // One offset serves all children, so their places relative to each other stay. With content
    // 200 px high whose top is at -30, the defaults give -100 + 30 = -70 and the top lands at
    // -100; a shift of -0.1 gives -80 + 30 = -50 and a top at -80.
    const double dy = -bounds.height * (0.5 * scale + shift) - bounds.top();
    for (const auto& child : container.children()) {
        child->setY(child->y() + dy);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> RocketBuilder::createRocketRender() {
    const auto entity = rocket();
    if (entity->hasComponent("Render")) {
        entity->removeComponent("Render");
    }
    State& s = state();
    s.headImg = _createHead();
    s.bodyImg = _createBody();
    s.finsImg = _createFins();
    s.finMImg = _createFinM();
    s.engineImg = _createEngines();
    // Without boosters the field is left alone and may still hold an earlier flight's clip, so
    // later code must not take a set `boostersImg` as proof that boosters are installed.
    if (auto boosters = _createBoosters()) {
        s.boostersImg = boosters;
    }

    auto container = std::make_shared<platform::Sprite>();
    // The joint picture is a child like the parts, so it counts in the bounds that centre the
    // stack and give its size.
    if (auto joint = platform::AssetLibrary::instance().create("assets.JointBmp")) {
        joint->setPosition(kJointPosition.x, kJointPosition.y);
        container->addChild(joint);
    }
    if (PartsManager::instance()->boosters()) {
        addPart(*container, s.boostersImg);
    }
    addPart(*container, s.headImg);
    addPart(*container, s.finsImg);
    addPart(*container, s.bodyImg);
    addPart(*container, s.finMImg);
    addPart(*container, s.engineImg);
    centerImage(*container, kStackShift, 1.0);

    auto render = std::make_shared<DisplayContainerRenderer>();
    render->setContainer(container);
    render->setLayerIndex(GameSettings::LAYER_ROCKET);
    // These references name the component "Spatial", which `createRocket` adds only after this
    // renderer.
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setRotationProperty(platform::PropertyReference("@Spatial.rotation"));
    entity->addComponent(render, "Render");
    return container;
}

void RocketBuilder::createShape(MovieClip& part, const platform::DisplayObjectContainer& container,
                                const std::string& partName, Point stackSize) {
    State& s = state();
    s.images[partName] = std::static_pointer_cast<MovieClip>(part.self());
    // Measured once, before the loop takes markers out of the clip, so that all separation
    // vertices share one scale.
    const platform::Rect own = part.localBounds();
    std::vector<Point> flight;
    std::vector<Point> separate;
    for (int i = 0;; ++i) {
        const auto marker = part.getChildByName(kMarkerPrefix + std::to_string(i));
        if (!marker) {
            break;
        }
        const Point m{marker->x(), marker->y()};
        const Point q = part.localToLocal(m, container);
        // The marker goes from the part's coordinates, through a side's parent pair if there is
        // one, into the container's. Because the origin is not the stack's middle, values can pass
        // 1: in a stack 200 px high with edges at -80 and 120, vertices run from -0.8 to 1.2.
        flight.push_back({cut(q.x / (stackSize.x / 2.0)), cut(q.y / (stackSize.y / 2.0))});
        separate.push_back({m.x / (own.width / 2.0), m.y / (own.height / 2.0)});
        part.removeChild(*marker);
    }
    if (flight.empty()) {
        Zylo::log("no points " + partName);
    }
    auto shape = std::make_shared<platform::NamedPolygoneCollisionShape>(partName, std::move(flight));
    shape->setFriction(kFlightFriction);
    s.partsShapes->push_back(shape);
    s.separateShapesByName[partName] =
        std::make_shared<platform::NamedPolygoneCollisionShape>(partName, std::move(separate));
}

void RocketBuilder::createRocket() {
    State& s = state();
    s.bodyDetached = false;
    s.headDestroyed = false;
    s.started = false;

    const auto entity = rocket();
    const auto container = createRocketRender();
    auto manager = platform::lookup<PhysicsManagerComponent>("Physic", "Manager");
    auto spatial = std::make_shared<platform::PhysicsBodyComponent>(manager);
    entity->addComponent(spatial, "Spatial");
    // Continuous collision keeps a fast rocket from passing through thin bodies between two steps;
    // without sleep it stays simulated while it rests on the pad.
    spatial->setContinuousCollision(true);
    spatial->setAllowSleep(false);

    const platform::Rect stack = container->localBounds();
    const Point size{stack.width, stack.height};
    spatial->setSize(size);
    // Centring left the top edge at -0.4 H and so the bottom edge at 0.6 H. For H = 200 the origin
    // goes to 268 - 120 = 148, and the bottom edge meets the pad at 268.
    spatial->setPosition({kPadX, kPadTop - 0.6 * size.y});

    s.images.clear();
    // A new list rather than a cleared one, since the old list belongs to the previous rocket's
    // body.
    s.partsShapes = std::make_shared<platform::CollisionShapeList>();
    createShape(*s.headImg, *container, HEAD, size);
    createShape(*s.bodyImg, *container, BODY, size);
    const auto side = [](const ClipPtr& pair, const char* name) {
        return pair ? pair->child<MovieClip>(name) : nullptr;
    };
    const auto shapeSide = [&](const ClipPtr& pair, const char* childName, const char* partName) {
        if (auto clip = side(pair, childName)) {
            createShape(*clip, *container, partName, size);
        }
    };
    // Pairs get one shape per side, so each side can be damaged or lost by itself. The middle fin
    // is only drawn: it gets no shape and no entry in `images`.
    shapeSide(s.finsImg, "left", FIN_L);
    shapeSide(s.finsImg, "right", FIN_R);
    shapeSide(s.engineImg, "left", ENGINE_L);
    shapeSide(s.engineImg, "right", ENGINE_R);
    // The parent tells this flight's boosters from a clip left over from an earlier one, which is
    // not in the new container.
    const bool hasBoosters = s.boostersImg && s.boostersImg->parent() == container.get();
    s.boostersDetached = !hasBoosters;
    if (hasBoosters) {
        shapeSide(s.boostersImg, "left", BOOSTER_L);
        shapeSide(s.boostersImg, "right", BOOSTER_R);
    }
    spatial->setCollisionShapes(s.partsShapes);

    const auto cargo = CargoChallange::selected();
    const double weight =
        PartsManager::instance()->getStatValue(PartStats::WEIGHT) + (cargo ? cargo->weight : 0.0);
    // Cargo counts like part weight: parts of 2500 with a cargo of 500 give a mass of 3.
    s.desiredWeight = weight * kMassPerWeight;
    spatial->setMass(s.desiredWeight);
    const auto& challenges = RocketInfo::info().challenges;
    const auto challenge = challenges ? challenges->selectedChallange() : nullptr;
    const bool race = challenge && challenge->type() == "speedrace";
    auto camera = std::make_shared<CameraComponent>();
    if (race) {
        camera->minPosShift = kRaceCameraFloor;
    }
    entity->addComponent(camera, "Camera");
    RocketListeners::ON_ROCKET_DESTROYED.listen();
    spatial->setAngularDamping(GameSettings::ANGULAR_DAMPING);
    setMagnet();
    if (auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->updateRocketHealth();
    }
    if (challenge && challenge->needArrow) {
        addArrows(race);
    }
    addWindArrows();
    addShadow();
}

}  // namespace velmorra
