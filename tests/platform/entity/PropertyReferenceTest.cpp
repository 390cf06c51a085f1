/*
 * Checks that a path such as "@Spatial.position" finds a property on an entity, or on the entity a
 * component currently sits on, each time it is read or written. Body supplies the properties, and
 * the tests remove, replace or re-expose them between reads made through the same const reference,
 * so a remembered lookup that has gone stale shows up as a wrong value. A failed lookup is
 * expected to give an empty optional or false, not an exception. Tests that create entities
 * declare a Run first, so it is destroyed after them.
 */
#include "platform/entity/PropertyReference.h"

#include <gtest/gtest.h>

#include "platform/core/Geometry.h"
#include "platform/core/Run.h"

namespace {

using platform::Component;
using platform::Entity;
using platform::Point;
using platform::PropertyReference;

/// A body stand-in: a writable position and a read-only rotation.
class Body : public Component {
  public:
    explicit Body(Point start) : _position(start) {
        // The getter and setter capture this, so they work on the live _position field and not on
        // the starting value.
        expose<Point>(
            "position", [this] { return _position; }, [this](const Point& p) { _position = p; });
        // No setter is given here, which is why a write to "rotation" is refused later.
        expose<double>("rotation", [] { return 90.0; });
    }
    /// Replaces the rotation property, as a component may once it is on its entity.
    void exposeRotation(double degrees) {
        // Exposes the name a second time with the same type; the getter holds its own copy of the
        // degrees.
        expose<double>("rotation", [degrees] { return degrees; });
    }
    Point _position;
};

TEST(PropertyReference, ParsesOwnerPathsAndRejectsOthers) {
    struct Case {
        const char* path;
        const char* component;
        const char* property;
    };
    // The split is at the first dot, so "@A.b.c" gives "A" and "b.c". A missing "@", a missing dot
    // or an empty half leaves both names empty, not just the bad one.
    for (const Case& c : {Case{"@Spatial.position", "Spatial", "position"}, Case{"@A.b.c", "A", "b.c"},
                          Case{"Spatial.position", "", ""}, Case{"@Spatial", "", ""}, Case{"@.x", "", ""},
                          Case{"@Spatial.", "", ""}, Case{"", "", ""}}) {
        const PropertyReference reference(c.path);
        EXPECT_EQ(reference.componentName(), c.component) << c.path;
        EXPECT_EQ(reference.propertyName(), c.property) << c.path;
    }
}

TEST(PropertyReference, ReadsAndWritesThroughTheOwningEntityByTypeAndFollowsAReplacedComponent) {
    platform::Run run;
    auto entity = Entity::create();
    entity->addComponent(std::make_shared<Body>(Point{3, 4}), "Spatial");
    const PropertyReference position("@Spatial.position");
    const PropertyReference rotation("@Spatial.rotation");

    EXPECT_EQ(position.read<Point>(*entity), (Point{3, 4}));
    EXPECT_EQ(rotation.read<double>(*entity), 90.0);
    // The property exists but as a Point; asking for another type gives nothing and does not
    // convert.
    EXPECT_FALSE(position.read<double>(*entity).has_value());
    EXPECT_FALSE(PropertyReference("@Spatial.velocity").read<Point>(*entity).has_value());
    EXPECT_FALSE(PropertyReference("@Render.position").read<Point>(*entity).has_value());

    EXPECT_TRUE(position.write(*entity, Point{5, 6}));
    EXPECT_FALSE(rotation.write(*entity, 1.0));
    EXPECT_EQ(position.read<Point>(*entity), (Point{5, 6}));

    entity->removeComponent("Spatial");
    // The new Body differs from the (5, 6) just written, so a getter kept from the removed one
    // would be noticed.
    auto replacement = std::make_shared<Body>(Point{-1, -2});
    entity->addComponent(replacement, "Spatial");
    EXPECT_EQ(position.read<Point>(*entity), (Point{-1, -2}));

    // The component stays the same and only its property changes, so checking for a replaced
    // component alone would still read 90.
    replacement->exposeRotation(45.0);
    EXPECT_EQ(rotation.read<double>(*entity), 45.0) << "a property exposed again is followed";
}

TEST(PropertyReference, OneReferenceReadsEachOwnerItIsGivenAndFollowsARemovedComponent) {
    platform::Run run;
    auto a = Entity::create();
    auto b = Entity::create();
    a->addComponent(std::make_shared<Body>(Point{1, 1}), "Spatial");
    b->addComponent(std::make_shared<Body>(Point{2, 2}), "Spatial");
    const PropertyReference position("@Spatial.position");
    // Alternating owners twice makes the reference return to an entity after reading the other, so
    // a result kept from the last owner would be wrong.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(position.read<Point>(*a), (Point{1, 1}));
        EXPECT_EQ(position.read<Point>(*b), (Point{2, 2}));
    }
    b->removeComponent("Spatial");
    // Entity a still has a component of this name, but the lookup must not fall back on it.
    EXPECT_FALSE(position.read<Point>(*b).has_value());
    EXPECT_FALSE(position.write(*b, Point{3, 3}));
    EXPECT_EQ(position.read<Point>(*a), (Point{1, 1}));
}

TEST(PropertyReference, AHolderReadsItsOwnEntityAcrossEveryChangeToWhatItFinds) {
    platform::Run run;
    auto a = Entity::create();
    auto b = Entity::create();
    // The holder exposes nothing itself; reads through it look on the entity it was added to.
    auto holder = std::make_shared<Component>();
    a->addComponent(holder, "Render");
    a->addComponent(std::make_shared<Body>(Point{1, 1}), "Spatial");
    b->addComponent(std::make_shared<Body>(Point{2, 2}), "Spatial");
    const PropertyReference position("@Spatial.position");
    const PropertyReference rotation("@Spatial.rotation");
    EXPECT_EQ(position.read<Point>(*holder), (Point{1, 1}));
    EXPECT_EQ(position.read<Point>(*holder), (Point{1, 1})) << "read again from what was found";

    EXPECT_EQ(position.read<Point>(*b), (Point{2, 2})) << "a read of another entity";
    EXPECT_EQ(position.read<Point>(*holder), (Point{1, 1})) << "leaves the holder's own";

    a->removeComponent("Spatial");
    EXPECT_FALSE(position.read<Point>(*holder).has_value()) << "its entity lost the component";
    auto replacement = std::make_shared<Body>(Point{-1, -2});
    a->addComponent(replacement, "Spatial");
    EXPECT_EQ(position.read<Point>(*holder), (Point{-1, -2})) << "a replacement";
    EXPECT_EQ(rotation.read<double>(*holder), 90.0);
    replacement->exposeRotation(45.0);
    EXPECT_EQ(rotation.read<double>(*holder), 45.0) << "a property exposed again";

    // Entity a still has its "Spatial" here, so the empty result comes from the holder having
    // left.
    a->removeComponent("Render");
    EXPECT_FALSE(position.read<Point>(*holder).has_value()) << "on no entity";
    b->addComponent(holder, "Render");
    EXPECT_EQ(position.read<Point>(*holder), (Point{2, 2})) << "moved to another entity";
    EXPECT_FALSE(PropertyReference().read<Point>(*holder).has_value()) << "the empty path";
}

}  // namespace
