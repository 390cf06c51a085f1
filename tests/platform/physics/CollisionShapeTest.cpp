/*
 * Checks how collision shapes, given in units of their owner's half-size, turn into engine shapes
 * in metres, with TestSpace supplying the scale of 30 px per metre. The first test builds
 * definitions straight from a sized body, and the second works the bounds, shift and resize of
 * bare shapes. The third puts a shape on a body of an initialised entity, because only there can a
 * material change be seen to reach the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/physics/CircleCollisionShape.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "platform/physics/PolygonCollisionShape.h"
#include "platform/physics/TestSpace.h"

namespace platform {
namespace {

const std::vector<Point> kBox = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};

TEST(CollisionShapeTest, PolygonScalesHalfSizesOfItsOwnerIntoMetres) {
    auto space = std::make_shared<TestSpace>();
    auto pad = std::make_shared<PhysicsBodyComponent>(space);
    pad->setSize({220, 50});
    NamedPolygoneCollisionShape shape("finL", kBox);
    shape.setFriction(10);

    const PhysShapeDef def = shape.createShape(pad);
    // (-110, 25) px ... at 30 px per metre.
    ASSERT_EQ(def.vertices.size(), 4U);
    EXPECT_NEAR(def.vertices[0].x, -110.0 / 30.0, 1e-12);
    EXPECT_NEAR(def.vertices[0].y, 25.0 / 30.0, 1e-12);
    EXPECT_NEAR(def.vertices[2].x, 110.0 / 30.0, 1e-12);
    EXPECT_NEAR(def.vertices[2].y, -25.0 / 30.0, 1e-12);
    EXPECT_EQ(def.name, "finL");
    EXPECT_EQ(def.friction, 10);
    EXPECT_EQ(def.density, 1);
    EXPECT_EQ(shape.owner(), pad);

    CircleCollisionShape circle(0.5, {1, 2});
    circle.setTrigger(true);
    const PhysShapeDef round = circle.createShape(pad);
    // The half-sizes are 110 and 25 px, so a radius of 0.5 becomes 55 px, about 1.83 m.
    EXPECT_NEAR(round.radius, 0.5 * 110.0 / 30.0, 1e-12);  // of the larger half-size
    EXPECT_EQ(round.centre, (Point{1, 2}));
    EXPECT_TRUE(round.sensor);
    EXPECT_FALSE(round.name.has_value());
}

TEST(CollisionShapeTest, BoundsShiftAndResizeInHalfSizeUnits) {
    PolygonCollisionShape shape({{-0.5, 0.2}, {0.25, -0.8}, {0.75, 0.6}});
    EXPECT_EQ(shape.minX(), -0.5);
    EXPECT_EQ(shape.maxX(), 0.75);
    EXPECT_EQ(shape.minY(), -0.8);
    EXPECT_EQ(shape.maxY(), 0.6);

    shape.shift({0.25, 0.5});
    EXPECT_EQ(shape.vertices()[0], (Point{-0.25, 0.7}));

    // From a 100 by 300 px body to a 50 by 100 px one: x doubles, y triples.
    shape.resize({50, 100}, {100, 300});
    // The new size comes first and the old one second. Scaling by old over new keeps the outline's
    // pixels: corner 2, now at x = 1, lay 50 px from the centre, and 2 * 25 px is still 50.
    EXPECT_EQ(shape.vertices()[0], (Point{-0.5, 0.7 * 3}));
    EXPECT_EQ(shape.vertices()[2], (Point{2.0, 1.1 * 3}));

    // Without corners, shift and resize do nothing and the bounds read as zero.
    PolygonCollisionShape empty;
    empty.shift({1, 1});
    empty.resize({1, 1}, {2, 2});
    EXPECT_TRUE(empty.vertices().empty());
    EXPECT_EQ(empty.minX(), 0.0);
    EXPECT_EQ(empty.maxY(), 0.0);

    CollisionShape plain;
    plain.shift({1, 1});
    EXPECT_EQ(plain.maxX(), 0.0);
}

TEST(CollisionShapeTest, MaterialChangesRebuildOnlyABodyThatBuiltTheShape) {
    platform::Run run;
    auto loose = std::make_shared<PolygonCollisionShape>(kBox);
    // With no owner there is no body to rebuild, so the value is just stored.
    loose->setFriction(3);
    EXPECT_EQ(loose->friction(), 3);
    EXPECT_EQ(loose->owner(), nullptr);

    auto space = std::make_shared<TestSpace>();
    auto body = std::make_shared<PhysicsBodyComponent>(space);
    body->setSize({60, 60});
    body->setCollisionShapes(std::make_shared<CollisionShapeList>(CollisionShapeList{loose}));
    auto entity = Entity::create();
    entity->addComponent(body, "Spatial");
    entity->initialize("crate");
    ASSERT_EQ(body->body()->shapes().size(), 1U);
    EXPECT_NEAR(body->mass(), 4.0, 1e-5);  // 2 m by 2 m at density 1

    // This override is set in order to be lost: the friction change below rebuilds the shapes, and
    // the mass goes from 7 back to 4.
    body->setMass(7.0);
    loose->setFriction(10);
    ASSERT_EQ(body->body()->shapes().size(), 1U);
    EXPECT_NEAR(body->body()->shapes().front()->friction(), 10.0, 1e-6);
    EXPECT_NEAR(body->mass(), 4.0, 1e-5) << "a rebuild takes the mass from the shapes again";

    // The list is emptied in place, and the explicit rebuild then carries that over to the
    // engine's body.
    body->collisionShapes()->clear();
    body->rebuildShapes();
    EXPECT_TRUE(body->body()->shapes().empty());
    EXPECT_EQ(body->body()->type(), PhysBodyType::Static) << "nothing to weigh";
}

}  // namespace
}  // namespace platform
