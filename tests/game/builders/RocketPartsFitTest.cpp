#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/RocketFixture.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartTypes.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/NamedPolygoneCollisionShape.h"

namespace velmorra {
namespace {

using Polygon = std::vector<platform::Point>;

/// The most corners the physics engine takes in one polygon.
constexpr std::size_t kMaxCorners = 8;
/// In half-size units of the body.
constexpr double kTolerance = 1e-6;

double cross(const platform::Point& o, const platform::Point& a, const platform::Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Why the polygon cannot be a physics shape: too few or too many corners, no area, or a dent.
std::string polygonFault(const Polygon& corners) {
    if (corners.size() < 3 || corners.size() > kMaxCorners) {
        return std::to_string(corners.size()) + " corners";
    }
    double turn = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double c =
            cross(corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]);
        if (turn * c < 0.0) {
            return "not convex";
        }
        if (std::abs(c) > kTolerance) {
            turn = c;
        }
    }
    return turn == 0.0 ? "no area" : "";
}

/// The polygon mirrored across the rocket's axis, as a sorted corner list.
Polygon sorted(Polygon corners) {
    std::sort(corners.begin(), corners.end(), [](const platform::Point& a, const platform::Point& b) {
        return std::abs(a.x - b.x) > kTolerance ? a.x < b.x : a.y < b.y;
    });
    return corners;
}
Polygon mirrored(const Polygon& corners) {
    Polygon out;
    for (const platform::Point& p : corners) {
        out.push_back({-p.x, p.y});
    }
    return sorted(out);
}
bool same(const Polygon& a, const Polygon& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x - b[i].x) > kTolerance || std::abs(a[i].y - b[i].y) > kTolerance) {
            return false;
        }
    }
    return true;
}

/// Every fault of the assembled rocket's shapes: each is a valid polygon with finite corners, and
/// each has a mirror image among them (itself, for a part on the axis), so that thrust never turns it.
std::string shapeFaults(const platform::CollisionShapeList& shapes) {
    std::ostringstream faults;
    std::vector<Polygon> all;
    for (const auto& shape : shapes) {
        const auto named = std::dynamic_pointer_cast<platform::NamedPolygoneCollisionShape>(shape);
        if (!named) {
            faults << " an unnamed or round shape;";
            continue;
        }
        if (const std::string fault = polygonFault(named->vertices()); !fault.empty()) {
            faults << " " << named->name() << ": " << fault << ";";
        }
        for (const platform::Point& p : named->vertices()) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                faults << " " << named->name() << ": a corner at no place;";
                break;
            }
        }
        all.push_back(sorted(named->vertices()));
    }
    for (const Polygon& polygon : all) {
        const Polygon image = mirrored(polygon);
        if (std::none_of(all.begin(), all.end(), [&](const Polygon& other) { return same(other, image); })) {
            faults << " a shape without its mirror image;";
        }
    }
    return faults.str();
}

using RocketPartsFitTest = RocketFixture;

/// Every head, body, engine and booster pair of the catalogue, with the fins, assembled together: the
/// stack has a size and a mass, and its shapes are valid and mirror-symmetric.
TEST_F(RocketPartsFitTest, EveryCombinationAssemblesWithValidSymmetricShapes) {
    auto& heads = parts().getPartsList(PartTypes::HEAD);
    auto& bodies = parts().getPartsList(PartTypes::BODY);
    auto& engines = parts().getPartsList(PartTypes::ENGINES);
    auto& boosters = parts().getPartsList(PartTypes::BOOSTERS);
    ASSERT_EQ(heads.size(), 8U);
    ASSERT_EQ(bodies.size(), 8U);
    ASSERT_EQ(engines.size(), 8U);
    ASSERT_EQ(boosters.size(), 8U);
    int built = 0;
    for (const auto& head : heads) {
        for (const auto& rocketBody : bodies) {
            for (const auto& engine : engines) {
                for (const auto& booster : boosters) {
                    for (const auto& part : {head, rocketBody, engine, booster}) {
                        ASSERT_TRUE(parts().install(part));
                    }
                    RocketBuilder::createRocket();
                    const auto stack = body();
                    ASSERT_TRUE(stack);
                    const std::string which =
                        head->id() + " " + rocketBody->id() + " " + engine->id() + " " + booster->id();
                    EXPECT_GT(stack->size().x, 0) << which;
                    EXPECT_GT(stack->size().y, 0) << which;
                    EXPECT_GT(stack->mass(), 0) << which;
                    EXPECT_EQ(shapeFaults(*RocketBuilder::state().partsShapes), "") << which;
                    // A part that falls away takes a polygon of its own.
                    for (const auto& [name, shape] : RocketBuilder::state().separateShapesByName) {
                        EXPECT_EQ(polygonFault(shape->vertices()), "") << which << " " << name;
                    }
                    platform::EntityRegistry::instance().destroy("Rocket");
                    tick();
                    ++built;
                }
            }
        }
    }
    EXPECT_EQ(built, 8 * 8 * 8 * 8);
}

/// The misc part sits in the head's slots and leaves the outline as symmetric as it was.
TEST_F(RocketPartsFitTest, PowerModeKeepsTheShapesSymmetric) {
    auto& misc = parts().getPartsList(PartTypes::MISC);
    ASSERT_FALSE(misc.empty());
    ASSERT_TRUE(parts().install(misc.front()));
    RocketBuilder::createRocket();
    ASSERT_TRUE(body());
    EXPECT_EQ(shapeFaults(*RocketBuilder::state().partsShapes), "");
}

}  // namespace
}  // namespace velmorra
