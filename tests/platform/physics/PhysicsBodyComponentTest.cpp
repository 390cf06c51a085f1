/*
 * Exercises the body component as a translator between the game's pixels and degrees and the
 * engine's metres and radians, at TestSpace's 30 px per metre. The engine's body appears when the
 * component's entity is initialised and goes when the component is removed; the component keeps
 * the pose across both. The tests therefore set values first, place the body on an entity, and
 * then compare the component's view with the engine's. Each test gets a fresh space, so no bodies
 * carry over.
 */
#include "platform/physics/PhysicsBodyComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "platform/physics/TestSpace.h"

namespace platform {
namespace {

struct PhysicsBodyComponentTest : ::testing::Test {
    platform::Run run;
    std::shared_ptr<TestSpace> space = std::make_shared<TestSpace>();

    /// A 30 by 30 px box body (1 m square) at `position`, on a new entity.
    std::shared_ptr<PhysicsBodyComponent> crate(Point position, double density = 1.0) {
        // The corners are in half-sizes: on a 30 px body they lie 15 px from the centre, which
        // makes a 1 m square weighing 1 kg at density 1.
        auto shape =
            std::make_shared<PolygonCollisionShape>(std::vector<Point>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        shape->setDensity(density);
        auto body = std::make_shared<PhysicsBodyComponent>(space);
        body->setSize({30, 30});
        body->setPosition(position);
        body->setCollisionShapes(std::make_shared<CollisionShapeList>(CollisionShapeList{shape}));
        // Placing comes last, so size, position and shapes are all set when the engine's body is
        // made.
        place(body);
        return body;
    }
    // Initialising the entity is what gives the component its engine body. Callers may drop the
    // returned entity and reach it through the component's entity().
    static std::shared_ptr<Entity> place(const std::shared_ptr<PhysicsBodyComponent>& body) {
        auto entity = Entity::create();
        entity->addComponent(body, "Spatial");
        entity->initialize("thing");
        return entity;
    }
};

TEST_F(PhysicsBodyComponentTest, SpeaksPixelsAndDegreesToTheGameAndMetresToTheEngine) {
    auto body = std::make_shared<PhysicsBodyComponent>(space);
    body->setPosition({60, 90});
    body->setRotation(90);
    body->setLinearVelocity({30, -60});
    body->setAngularVelocity(180);
    EXPECT_EQ(body->body(), nullptr);
    place(body);

    ASSERT_NE(body->body(), nullptr);
    EXPECT_NEAR(body->body()->position().x, 2.0, 1e-6);
    EXPECT_NEAR(body->body()->position().y, 3.0, 1e-6);
    EXPECT_NEAR(body->body()->angle(), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(body->rotation(), 90.0, 1e-4);
    const Point position = *body->property<Point>("position");
    EXPECT_NEAR(position.x, 60.0, 1e-4);
    EXPECT_NEAR(position.y, 90.0, 1e-4);
    EXPECT_NEAR(*body->property<double>("rotation"), 90.0, 1e-4);
    // The nose, 30 px above the origin, points right at 90 degrees clockwise.
    const Point nose = body->worldPoint({0, -30});
    // With y pointing down, a quarter turn clockwise takes (0, -30) to (30, 0), and adding the
    // origin (60, 90) gives (90, 90).
    EXPECT_NEAR(nose.x, 90.0, 1e-4);
    EXPECT_NEAR(nose.y, 90.0, 1e-4);

    // A shapeless body stays put until it has a mass; then it keeps its velocities.
    EXPECT_EQ(body->body()->type(), PhysBodyType::Static);
    body->setMass(2.0);
    EXPECT_EQ(body->body()->type(), PhysBodyType::Dynamic);
    EXPECT_NEAR(body->mass(), 2.0, 1e-6);
    EXPECT_NEAR(body->inverseMass(), 0.5, 1e-6);
    body->setLinearVelocity({30, -60});
    EXPECT_NEAR(body->body()->linearVelocity().x, 1.0, 1e-6);
    EXPECT_NEAR(body->body()->linearVelocity().y, -2.0, 1e-6);
    // Moved away first, so that the metre read below can only come from the property: 30 px is 1
    // m.
    body->setPosition({0, 0});
    EXPECT_TRUE(body->setProperty<Point>("position", {15, 30}));
    EXPECT_NEAR(body->body()->position().y, 1.0, 1e-6);
}

TEST_F(PhysicsBodyComponentTest, WeightlessOrImmovableBodiesDoNotFall) {
    // Density 0 leaves this box without mass, which alone must keep it from falling. The boxes
    // stand far enough apart that none touches another.
    auto ground = crate({0, 300}, 0.0);
    auto pinned = crate({100, 0});
    pinned->setCanMove(false);
    auto unturning = crate({200, 0});
    unturning->setCanRotate(false);
    auto falling = crate({300, 0});
    space->step(30);

    EXPECT_NEAR(ground->position().y, 300.0, 1e-4);
    EXPECT_NEAR(pinned->position().y, 0.0, 1e-4);
    EXPECT_NEAR(pinned->position().x, 100.0, 1e-4);
    // One second of free fall from rest, stepped once per tick: g dt^2 n (n + 1) / 2 metres.
    const double fallen = 9.81 / 900.0 * 30 * 31 / 2 * 30;
    EXPECT_NEAR(falling->position().y, fallen, 1e-2);
    EXPECT_NEAR(falling->linearVelocity().y, 9.81 * 30, 1e-2);
    EXPECT_TRUE(unturning->body()->fixedRotation());
    EXPECT_EQ(unturning->body()->inertia(), 0.0);
}

// A static body's place is kept rather than read through the engine each time; it must still be the
// engine's, bit for bit, as the body is moved, set free to fall and pinned again.
TEST_F(PhysicsBodyComponentTest, AStaticBodysPlaceIsTheEnginesThroughMovesAndTypeChanges) {
    auto pinned = crate({45, 75});
    pinned->setCanMove(false);
    // Reads the engine afresh at each call. The comparisons with it are exact, so the component
    // must scale the very same stored value.
    const auto engine = [&] { return pinned->body()->position() * 30.0; };
    EXPECT_EQ(pinned->position(), engine());
    EXPECT_NEAR(pinned->position().x, 45.0, 1e-4);

    // Neither number has an exact form in metres, so keeping the caller's pixels instead of the
    // engine's rounded place would be likely to show up here.
    pinned->setPosition({100.1, 20.7});
    EXPECT_EQ(pinned->position(), engine());
    EXPECT_NEAR(pinned->position().y, 20.7, 1e-4);

    pinned->setCanMove(true);
    space->step(10);
    // Ten ticks of falling add about 18 px to the 20.7 it started from.
    EXPECT_GT(pinned->position().y, 21.0);  // it falls
    EXPECT_EQ(pinned->position(), engine());

    pinned->setCanMove(false);
    const Point stopped = engine();
    space->step(10);
    EXPECT_EQ(pinned->position(), stopped);
    EXPECT_EQ(pinned->position(), engine());
}

TEST_F(PhysicsBodyComponentTest, MovesBetweenEntitiesWithItsPoseAndVelocity) {
    auto body = crate({30, 0});
    space->step(10);
    const Point position = body->position();
    const Point velocity = body->linearVelocity();
    ASSERT_GT(velocity.y, 0.0);

    body->entity()->removeComponent("Spatial");
    EXPECT_EQ(body->body(), nullptr);
    // TestSpace destroys a body at once, so the count drops without a step in between.
    EXPECT_EQ(space->world()->bodyCount(), 0U);
    EXPECT_EQ(body->position(), position);

    place(body);
    ASSERT_NE(body->body(), nullptr);
    EXPECT_EQ(space->world()->bodyCount(), 1U);
    EXPECT_NEAR(body->position().y, position.y, 1e-4);
    EXPECT_NEAR(body->linearVelocity().y, velocity.y, 1e-4);
    // The new body is built from the same shapes, so its mass comes out as before.
    EXPECT_NEAR(body->mass(), 1.0, 1e-6);
}

}  // namespace
}  // namespace platform
