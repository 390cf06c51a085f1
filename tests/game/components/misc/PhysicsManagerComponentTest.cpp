/*
 * Checks the physics manager against real bodies: how long its world lives, how it steps, how
 * contacts reach entities and what happens to bodies changed during a step. A flight is a manager
 * on an initialized entity, and destroying that entity ends the flight and empties the world,
 * which the next manager then takes over. Bodies are built against the current manager, so
 * startFlight() has to run before body(). Time moves through ProcessManager, one physics step per
 * tick, and collision listeners run inside that step while the world is locked.
 */
#include "game/components/misc/PhysicsManagerComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/CollisionEvent.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"

namespace velmorra {
namespace {

using platform::Entity;
using platform::PhysicsBodyComponent;
using platform::Point;
using platform::ProcessManager;

// Corners lie at -1 and 1, so a body's size is its full width and height: a 30 px box reaches 15
// px from its centre.
const std::vector<Point> kBox = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

struct PhysicsManagerComponentTest : ::testing::Test {
    platform::Run run;
    std::shared_ptr<PhysicsManagerComponent> manager;
    std::shared_ptr<Entity> physic;

    // Gravity is in metres per second squared while positions are in pixels, at 30 px to the
    // metre. Positive y points down, which is why the ground sits at y 300, below the crates.
    void startFlight() {
        manager = std::make_shared<PhysicsManagerComponent>();
        physic = Entity::create();
        physic->addComponent(manager, "Manager");
        physic->initialize("Physic");
        manager->setGravity({0.0, 9.81});
    }
    /// A box body of `size` px at `position`; density 0 makes it static ground.
    std::shared_ptr<PhysicsBodyComponent> body(const std::string& name, Point position, Point size,
                                               double density = 1.0) {
        auto shape = std::make_shared<platform::PolygonCollisionShape>(kBox);
        shape->setDensity(density);
        auto spatial = std::make_shared<PhysicsBodyComponent>(manager);
        spatial->setSize(size);
        spatial->setPosition(position);
        spatial->setCollisionShapes(
            std::make_shared<platform::CollisionShapeList>(platform::CollisionShapeList{shape}));
        auto entity = Entity::create();
        entity->addComponent(spatial, "Spatial");
        // Shapes, size and position are set before this call, so the body starts out complete.
        // Outside a physics step it is in the world as soon as this returns; inside one it waits
        // for the next tick.
        entity->initialize(name);
        return spatial;
    }
    // Advances by one kTick at a time, so the count given is the number of physics steps taken.
    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ProcessManager::instance().advance(ProcessManager::kTick);
        }
    }
};

TEST_F(PhysicsManagerComponentTest, OneWorldPerRunEmptiedButKeptBetweenFlights) {
    auto probe = std::make_shared<PhysicsManagerComponent>();
    // A manager that has not been started on an entity has no world to add to and must throw
    // rather than ignore the call.
    EXPECT_THROW(probe->add({}, nullptr, {}), std::logic_error);

    startFlight();
    platform::PhysicsWorld* first = manager->world();
    ASSERT_NE(first, nullptr);
    auto crate = body("crate", {0, 0}, {30, 30});
    ASSERT_NE(crate->body(), nullptr);
    manager->setGravity({0.0, 3.71});  // the flight ends on Mars

    std::vector<std::string> log;
    manager->setLog([&log](const std::string& line) { log.push_back(line); });
    manager->setWorldBounds({0, 0, 10, 10});
    manager->setAllowSleep(false);
    EXPECT_EQ(manager->worldBounds().width, 1000000.0);
    EXPECT_TRUE(manager->allowSleep());
    // Each of the two refused setters logs the warning once and leaves its value alone, so the log
    // holds exactly two equal lines.
    EXPECT_EQ(log, std::vector<std::string>(2, PhysicsManagerComponent::LOCKED_SETTING_WARNING));

    physic->destroy();
    EXPECT_EQ(first->bodyCount(), 0U);
    EXPECT_EQ(crate->body(), nullptr) << "the owner hears that its body went";

    // Built by hand rather than with startFlight(), which would set gravity to 9.81 at once and
    // hide that the kept world still carries 3.71 from the flight before.
    manager = std::make_shared<PhysicsManagerComponent>();
    physic = Entity::create();
    physic->addComponent(manager, "Manager");
    physic->initialize("Physic");
    EXPECT_EQ(manager->world(), first);
    EXPECT_EQ(first->bodyCount(), 0U);
    EXPECT_NEAR(first->gravity().y, 3.71, 1e-6);
    manager->setGravity({0.0, 9.81});
    EXPECT_NEAR(first->gravity().y, 9.81, 1e-6);
}

TEST_F(PhysicsManagerComponentTest, StepsOncePerTickAndSendsOneEventPerContactPointOnBothEntities) {
    startFlight();
    auto ground = body("Ground", {0, 300}, {600, 60}, 0.0);
    auto crate = body("crate", {0, 0}, {30, 30});
    // Each step raises the velocity before moving the body, so the distances add up as 1 + 2 + ...
    // + 10 = 55. That gives 9.81 / 900 * 55 = 0.5995 m, or about 17.99 px. The crate is still far
    // above the ground, so the listeners below are in place before it lands.
    tick(10);
    // Ten steps of 1/30 s: y = g dt^2 * 55 metres.
    EXPECT_NEAR(crate->position().y, 9.81 / 900.0 * 55 * 30, 1e-3);

    std::vector<std::string> heard;
    auto hearer = std::make_shared<int>(0);
    for (const auto& spatial : {ground, crate}) {
        spatial->entity()->addListener(platform::CollisionEvent::COLLISION, hearer, hearer.get(),
                                       [&heard, spatial](const platform::EntityEvent& e) {
                                           const auto& hit = dynamic_cast<const platform::CollisionEvent&>(e);
                                           EXPECT_TRUE(hit.contact.hasPoint);
                                           EXPECT_TRUE(hit.collider == spatial || hit.collidee == spatial);
                                           heard.push_back(spatial->entity()->name());
                                       });
    }
    // The crate has 255 px to fall and covers them in about 39 steps, 10 of which are done. The
    // remaining ticks let it rest on the ground, where a lasting contact must not add events.
    tick(60);
    // The crate lands flat on two corners: each point is heard once on each entity.
    EXPECT_EQ(heard.size(), 4U);
    // The ground's top edge is at 300 - 30 = 270, and the crate's centre rests half its height
    // above that, at 255.
    EXPECT_NEAR(crate->position().y, 270.0 - 15.0, 0.6);
}

TEST_F(PhysicsManagerComponentTest, BodyChangesDuringAContactWaitForTheNextTick) {
    startFlight();
    auto ground = body("Ground", {0, 300}, {600, 60}, 0.0);
    auto crate = body("crate", {0, 200}, {30, 30});
    platform::PhysicsWorld* world = manager->world();

    std::shared_ptr<PhysicsBodyComponent> debris;
    bool done = false;
    auto hearer = std::make_shared<int>(0);
    ground->entity()->addListener(platform::CollisionEvent::COLLISION, hearer, hearer.get(),
                                  [&](const platform::EntityEvent&) {
                                      // A landing reports more than one contact point, so this
                                      // listener is called again; the flag keeps it to one debris
                                      // body and one destroy.
                                      if (done) {
                                          return;
                                      }
                                      done = true;
                                      // Proves the callback runs inside the step, which is the
                                      // condition that makes the changes below wait.
                                      ASSERT_TRUE(world->locked());
                                      debris = std::make_shared<PhysicsBodyComponent>(manager);
                                      debris->setPosition({90, 0});
                                      auto entity = Entity::create();
                                      entity->addComponent(debris, "Spatial");
                                      entity->initialize("debris_0");
                                      debris->setLinearVelocity({0, -300});
                                      debris->setMass(0.5);
                                      crate->entity()->destroy();
                                  });
    int ticks = 0;
    // The crate drops 55 px, which takes about 18 ticks. The limit of 60 ends the loop if no
    // contact ever comes.
    while (!done && ticks < 60) {
        tick();
        ++ticks;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(debris->body(), nullptr) << "asked for inside the step";
    EXPECT_EQ(world->bodyCount(), 2U) << "the crate's body stays until the next tick";

    // This tick first carries out the waiting changes: the crate's body goes and the debris body
    // is made, so the count is 2 before and after, but for different bodies.
    tick();
    ASSERT_NE(debris->body(), nullptr);
    EXPECT_EQ(world->bodyCount(), 2U) << "ground and debris";
    EXPECT_NEAR(debris->mass(), 0.5, 1e-6);
    // Made at the start of the tick with the values set while it waited, then stepped once.
    EXPECT_NEAR(debris->position().x, 90.0, 1e-3);
    // One step adds 9.81 m/s^2 * 30 px/m * 1/30 s = 9.81 px/s, so the speed is -290.19. A body
    // stepped twice or not at all would miss this value.
    EXPECT_NEAR(debris->linearVelocity().y, -300.0 + 9.81 * 30 / 30, 1e-3);
}

}  // namespace
}  // namespace velmorra
