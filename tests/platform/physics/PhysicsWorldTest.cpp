/*
 * Tests the physics world directly in metres, kilograms and seconds, with y pointing down and no
 * entities involved. Several tests share a scene in which a crate falls onto the ground, advance
 * it by fixed ticks and compare it with mechanics worked out by hand. During a step the world
 * reports contacts to a listener, and it refuses changes until that step is over. The remaining
 * tests cover mass overrides, which polygons are accepted, and walking the body list.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/INamed.h"

namespace platform {
namespace {

constexpr double kTick = 1.0 / 30.0;
constexpr int kIterations = 10;
constexpr double kGravity = 9.81;
/// Polygons carry a skin of 0.01 m each and rest up to a slop of 0.005 m into it.
constexpr double kRestTolerance = 0.02;

// Takes half extents, so box(0.5, 0.5) is 1 m square. A centre away from the origin moves the
// corners within the body and with them its centre of mass.
PhysShapeDef box(double halfWidth, double halfHeight, Point centre = {}) {
    PhysShapeDef def;
    def.kind = PhysShapeDef::Kind::Polygon;
    def.vertices = {{centre.x - halfWidth, centre.y - halfHeight},
                    {centre.x + halfWidth, centre.y - halfHeight},
                    {centre.x + halfWidth, centre.y + halfHeight},
                    {centre.x - halfWidth, centre.y + halfHeight}};
    return def;
}

// Keeps a copy of each reported contact in order of arrival and counts the endings. The copies
// point to the shapes, so they must be read while the scene is alive. The optional callback runs
// inside the world's step, which lets a test act while the world is locked.
struct Recorder final : ContactListener {
    std::vector<ContactPoint> added;
    int ended = 0;
    std::function<void(const ContactPoint&)> onAdded;
    void contactAdded(const ContactPoint& contact) override {
        added.push_back(contact);
        if (onAdded) {
            onAdded(contact);
        }
    }
    void contactEnded(PhysShape&, PhysShape&) override { ++ended; }
};

/// A 1 m box dropped from rest with its centre at y = 0 onto the ground whose top is at y = 10 m.
struct DropScene {
    PhysicsWorld world{{-100, -100, 200, 200}, {0.0, kGravity}, true};
    PhysBody* ground = nullptr;
    PhysBody* crate = nullptr;
    std::shared_ptr<Recorder> contacts = std::make_shared<Recorder>();

    explicit DropScene(std::optional<std::string> crateName = std::nullopt) {
        PhysBodyDef groundDef;
        groundDef.type = PhysBodyType::Static;
        // A centre at 11 m and a half-height of 1 m put the top of the ground at 10 m.
        groundDef.position = {0.0, 11.0};
        ground = world.createBody(groundDef);
        ground->createShape(box(50.0, 1.0));
        // The default definition gives a body at the origin that is free to fall.
        crate = world.createBody({});
        PhysShapeDef crateShape = box(0.5, 0.5);
        crateShape.name = crateName;
        crate->createShape(crateShape);
        // Set before the first step, so no contact can be missed.
        world.setContactListener(contacts);
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            world.step(kTick, kIterations);
        }
    }
};

TEST(PhysicsWorldTest, FixedSceneFallsAsReckonedAndComesToRest) {
    DropScene scene;
    // Free fall, integrated once per step: v_n = n g dt and y_n = g dt^2 n (n + 1) / 2.
    scene.run(10);
    EXPECT_NEAR(scene.crate->linearVelocity().y, 10 * kGravity * kTick, 1e-5);
    // 55 is 10 * 11 / 2, which makes the fall about 0.6 m. The ground is still far below, so
    // nothing may have been reported yet.
    EXPECT_NEAR(scene.crate->position().y, kGravity * kTick * kTick * 55, 1e-5);
    EXPECT_TRUE(scene.contacts->added.empty());

    scene.run(140);
    // At rest the centre sits half a box above the ground's top: 10 - 0.5 m. Five seconds in all
    // also leave the crate time to fall asleep.
    EXPECT_NEAR(scene.crate->position().y, 9.5, kRestTolerance);
    EXPECT_NEAR(scene.crate->position().x, 0.0, 1e-6);
    EXPECT_NEAR(scene.crate->angle(), 0.0, 1e-4);
    EXPECT_FALSE(scene.crate->awake());

    // The same 150 ticks in one go must match 10 and then 140 exactly, so a run depends neither on
    // how it is split nor on a world simulated before it.
    DropScene again;
    again.run(150);
    EXPECT_EQ(again.crate->position(), scene.crate->position());
    EXPECT_EQ(again.crate->angle(), scene.crate->angle());
}

TEST(PhysicsWorldTest, ReportsEachNewPointOnceWithNameAndImpactVelocity) {
    DropScene scene("finL");
    scene.run(150);
    // A box landing flat touches at its two bottom corners, and keeps touching.
    ASSERT_EQ(scene.contacts->added.size(), 2U);
    for (const ContactPoint& c : scene.contacts->added) {
        EXPECT_TRUE(c.hasPoint);
        // The normal's sign depends on which shape is reported first, and the test leaves that
        // open.
        EXPECT_NEAR(std::abs(c.normal.y), 1.0, 1e-6);
        EXPECT_NEAR(c.position.y, 10.0, kRestTolerance);
        // Taken before the solver stops the fall: the crate still closes in at about 3.4 m/s
        // (reaching 10 - 0.5 m from rest takes about 0.96 s).
        EXPECT_GT(std::abs(c.relativeVelocity.y), 3.0);
        EXPECT_NEAR(c.relativeVelocity.x, 0.0, 1e-3);
        ASSERT_NE(c.namedShape(), nullptr);
        EXPECT_EQ(c.namedShape()->name(), "finL");
        // Either shape may come first, so the crate's is found by its body. The other belongs to
        // the ground, which was given no name and so must not offer INamed at all.
        const bool crateIsA = &c.shapeA->body() == scene.crate;
        EXPECT_EQ(dynamic_cast<const INamed*>(crateIsA ? c.shapeB : c.shapeA), nullptr);
    }
}

TEST(PhysicsWorldTest, SensorReportsOnceWithoutPoints) {
    DropScene scene;
    PhysBodyDef padDef;
    padDef.type = PhysBodyType::Static;
    // With a radius of 1 m the sensor spans 4 to 6 m, across the crate's path and clear of the
    // ground.
    padDef.position = {0.0, 5.0};
    PhysShapeDef ring;
    ring.kind = PhysShapeDef::Kind::Circle;
    ring.radius = 1.0;
    ring.sensor = true;
    scene.world.createBody(padDef)->createShape(ring);
    scene.run(150);

    // One report comes from the sensor and two from the corners that land. The sensor's is first
    // because the crate meets it on the way down.
    ASSERT_EQ(scene.contacts->added.size(), 3U);
    const ContactPoint& sensed = scene.contacts->added.front();
    EXPECT_FALSE(sensed.hasPoint);
    EXPECT_TRUE(sensed.shapeA->isSensor() || sensed.shapeB->isSensor());
    EXPECT_EQ(scene.contacts->ended, 1);  // the crate fell through the sensor
}

TEST(PhysicsWorldTest, RefusesChangesWhileLockedAndDropsFilteredPairs) {
    DropScene scene;
    bool checked = false;
    // Runs in the middle of a step. Each change must be refused through its return value, null or
    // false.
    scene.contacts->onAdded = [&](const ContactPoint&) {
        EXPECT_TRUE(scene.world.locked());
        EXPECT_EQ(scene.world.createBody({}), nullptr);
        EXPECT_FALSE(scene.world.destroyBody(scene.crate));
        EXPECT_FALSE(scene.crate->setTransform({0, 0}, 0));
        EXPECT_FALSE(scene.crate->setMass(2.0));
        EXPECT_EQ(scene.crate->createShape(box(1, 1)), nullptr);
        checked = true;
    };
    scene.run(60);
    // Without this, the test would pass unnoticed if the callback never ran and none of its checks
    // were made.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(scene.world.locked());
    // The ground and the crate: neither the refused creation nor the refused destruction was
    // carried out after the step.
    EXPECT_EQ(scene.world.bodyCount(), 2U);

    struct NoPairs final : ContactFilter {
        bool shouldCollide(const PhysShape&, const PhysShape&) const override { return false; }
    };
    DropScene filtered;
    filtered.world.setContactFilter(std::make_shared<NoPairs>());
    filtered.run(60);
    EXPECT_TRUE(filtered.contacts->added.empty());
    // Two seconds of unhindered fall reach about 19.9 m, while a crate stopped by the ground would
    // stay near 9.5 m.
    EXPECT_GT(filtered.crate->position().y, 10.0);  // fell through the ground
}

TEST(PhysicsWorldTest, MassOverrideKeepsCentreAndInertiaAboutIt) {
    // There is no gravity, so the forces applied below are the only cause of motion.
    PhysicsWorld world({-10, -10, 20, 20}, {0.0, 0.0}, false);
    PhysBody* body = world.createBody({});
    // A 2 m by 1 m box away from the origin: at density 1 it weighs 2 kg, centred at (2, 0.5),
    // with inertia m (w^2 + h^2) / 12 = 5/6 about its centre.
    body->createShape(box(1.0, 0.5, {2.0, 0.5}));
    ASSERT_NEAR(body->mass(), 2.0, 1e-6);
    ASSERT_NEAR(body->inertia(), 5.0 / 6.0, 1e-5);

    ASSERT_TRUE(body->setMass(10.0));
    EXPECT_NEAR(body->mass(), 10.0, 1e-6);
    EXPECT_NEAR(body->inverseMass(), 0.1, 1e-7);
    EXPECT_NEAR(body->localCenter().x, 2.0, 1e-6);
    EXPECT_NEAR(body->localCenter().y, 0.5, 1e-6);
    // The inertia does not grow with the mass; scaled by 10 / 2 it would have been 25/6.
    EXPECT_NEAR(body->inertia(), 5.0 / 6.0, 1e-4);

    // 10 N at the centre of 10 kg: 1 m/s^2, no spin.
    body->applyForceToCenter({10.0, 0.0});
    world.step(kTick, kIterations);
    EXPECT_NEAR(body->linearVelocity().x, kTick, 1e-6);
    EXPECT_NEAR(body->angularVelocity(), 0.0, 1e-9);

    // The same force off-centre turns it: torque 10 N * 1 m over 5/6 kg m^2.
    body->applyForce({0.0, 10.0}, body->worldCenter() + Point{1.0, 0.0});
    world.step(kTick, kIterations);
    // 10 / (5/6) is 12 rad/s^2, which over one tick gives 0.4 rad/s.
    EXPECT_NEAR(body->angularVelocity(), 12.0 * kTick, 1e-4);

    PhysicsWorld staticWorld({-1, -1, 2, 2}, {}, true);
    PhysBodyDef fixed;
    fixed.type = PhysBodyType::Static;
    // A static body takes no mass, and the refusal is reported by the return value.
    EXPECT_FALSE(staticWorld.createBody(fixed)->setMass(1.0));
}

TEST(PhysicsWorldTest, TakesOnlyPolygonsItCanBuild) {
    struct Case {
        const char* what;
        std::vector<Point> vertices;
        bool accepted;
    };
    // A polygon needs three to eight distinct corners that enclose an area. Corners 1 mm apart
    // count as one, so the doubled corner leaves just two.
    const std::vector<Case> cases = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"two corners", {{0, 0}, {1, 0}}, false},
        {"a line", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"a doubled corner", {{0, 0}, {1, 0}, {1, 0.001}}, false},
        {"octagon",
         {{1, 0}, {0.7, 0.7}, {0, 1}, {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}},
         true},
        {"nine corners",
         {{1, 0}, {0.7, 0.7}, {0, 1}, {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}, {0.9, -0.3}},
         false},
    };
    PhysicsWorld world({-1, -1, 2, 2}, {}, true);
    PhysBody* body = world.createBody({});
    for (const Case& c : cases) {
        PhysShapeDef def;
        def.kind = PhysShapeDef::Kind::Polygon;
        def.vertices = c.vertices;
        EXPECT_EQ(body->createShape(def) != nullptr, c.accepted) << c.what;
    }
    EXPECT_EQ(body->createShape(PhysShapeDef{}), nullptr) << "no geometry";
}

TEST(PhysicsWorldTest, WalksAndEmptiesItsBodyList) {
    PhysicsWorld world({-1, -1, 2, 2}, {}, true);
    for (int i = 0; i < 3; ++i) {
        world.createBody({});
    }
    int seen = 0;
    for (PhysBody* body = world.firstBody(); body != nullptr;) {
        // Fetched before the body is destroyed, since the pointer may not be used afterwards.
        PhysBody* next = body->next();
        EXPECT_TRUE(world.destroyBody(body));
        body = next;
        ++seen;
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(world.bodyCount(), 0U);
    EXPECT_EQ(world.firstBody(), nullptr);
    world.setGravity({0.0, 3.71});
    EXPECT_NEAR(world.gravity().y, 3.71, 1e-6);
}

}  // namespace
}  // namespace platform
