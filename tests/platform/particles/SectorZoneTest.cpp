/*
 * Draws many seeded points from a ring sector and checks that each lies within its radii and
 * angles, then that the points spread as intended.
 */
#include "platform/particles/SectorZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/core/Run.h"

namespace platform {
namespace {

TEST(SectorZoneTest, PointsLieInTheRingSectorWithRadiiLeaningOutward) {
    platform::Run run;
    Random::shared().seed(11);
    const Point center{100, -40};
    SectorZone zone(center, 2.5, 5, 60, 120);
    constexpr int kPoints = 20000;
    int inner = 0;
    // Both start outside the sector, so the first point replaces them.
    double leastAngle = 360;
    double mostAngle = -360;
    for (int i = 0; i < kPoints; ++i) {
        const Point p = zone.location() - center;
        const double radius = p.length();
        const double angle = std::atan2(p.y, p.x) * 180 / std::numbers::pi;
        // The lower bounds get a small tolerance because adding and subtracting the centre rounds.
        ASSERT_GE(radius, 2.5 - 1e-12);
        ASSERT_LT(radius, 5.0);
        ASSERT_GE(angle, 60 - 1e-9);
        ASSERT_LT(angle, 120);
        ASSERT_GT(p.y, 0) << "every point lies below the centre";
        leastAngle = std::min(leastAngle, angle);
        mostAngle = std::max(mostAngle, angle);
        inner += radius < 3.75 ? 1 : 0;
    }
    // r = 2.5 + 2.5 * sqrt(u) stays below the middle radius when sqrt(u) < 0.5, a quarter of the time
    // (an even radius would give a half).
    EXPECT_NEAR(static_cast<double>(inner) / kPoints, 0.25, 0.015);
    // Even angles would put about 333 of the 20000 points in each degree, so both edges should be
    // reached closely.
    EXPECT_LT(leastAngle, 61);
    EXPECT_GT(mostAngle, 119);
}

}  // namespace
}  // namespace platform
