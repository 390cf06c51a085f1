#include "game/components/forObjects/GravitationComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/misc/GravArrowsComponent.h"
#include "platform/display/MovieClip.h"

namespace velmorra {
namespace {

using platform::Point;

/// Gravity wells as the obstacle factory attaches them (power 120 N, reach 1000 px), acting on a
/// rocket of 10 kg that carries the gravity arrows, with the game's own art.
class GravityWellTest : public WorldFixture {
  protected:
    static constexpr double kRocketMass = 10;

    GravityWellTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        tick();
        rocketBody->setMass(kRocketMass);
    }

    /// A still well at `at`, pulling or pushing.
    std::shared_ptr<platform::Entity> well(Point at, bool pull) {
        auto body = boxBody("well" + std::to_string(++wells), at, {20, 20}, 0.0);
        return pull ? ObstacleBuilder::addGravityIn(body->entity())
                    : ObstacleBuilder::addGravityOut(body->entity());
    }
    std::shared_ptr<GravArrowsComponent> giveArrows() {
        auto arrows = std::make_shared<GravArrowsComponent>();
        rocket->addComponent(arrows, "gravAr");
        return arrows;
    }
    void holdRocketAt(Point at) {
        rocketBody->setPosition(at);
        rocketBody->setLinearVelocity({0, 0});
    }

    int wells = 0;
};

TEST_F(GravityWellTest, ForceFallsFromTheFullPowerAtTheCentreToNothingAtTheEdge) {
    const GravitationComponent pull(120, 1000, -1);
    const struct {
        double k, newtons;
    } cases[] = {
        {0, 120},    // the centre
        {0.25, 78},  // 0.3 x 120 + 0.5 x 0.7 x 120
        {0.5, 36},   // both formulas meet at 0.3 x power
        {0.5 + 1e-12, 36}, {0.75, 18}, {1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pull.forceAt(c.k), c.newtons, 1e-9) << c.k;
    }
}

// A force set after the step acts in the next one: 78 N on 10 kg for 1/30 s is 0.26 m/s, 7.8 px/s.
TEST_F(GravityWellTest, PullsTowardsOrPushesAwayOnlyWithinReach) {
    const struct {
        const char* what;
        bool pull;
        Point rocket;
        Point velocity;
    } cases[] = {
        {"pull from the right", true, {250, 0}, {-7.8, 0}},
        {"push from below", false, {0, 250}, {0, 7.8}},
        {"pull at half the reach, on a slant: 36 N", true, {300, 400}, {-3.6 * 0.6, -3.6 * 0.8}},
        {"out of reach", true, {1500, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto source = well({0, 0}, c.pull);
        holdRocketAt(c.rocket);
        tick(2);
        EXPECT_NEAR(rocketBody->linearVelocity().x, c.velocity.x, 1e-3) << c.what;
        EXPECT_NEAR(rocketBody->linearVelocity().y, c.velocity.y, 1e-3) << c.what;
        source->destroy();
        tick();
    }
}

TEST_F(GravityWellTest, ArrowsPointAtEachWellInReachAndHideWhenNoneIs) {
    const auto arrows = giveArrows();
    const auto box = arrows->container();
    well({0, 0}, true);
    well({0, -1500}, false);
    holdRocketAt({0, -600});
    tick(2);  // the wells register in one tick; the layout runs at the start of the next
    ASSERT_EQ(box->numChildren(), 3U) << "the circle and one arrow per well";
    EXPECT_TRUE(box->getChildAt(0)->visible());
    const struct {
        double rotation, scale;
        const char* label;
    } expected[] = {
        {90, 2 - 0.6, "in"},    // the pulling well lies straight below
        {-90, 2 - 0.9, "out"},  // the pushing one 900 px above
    };
    for (std::size_t k = 0; k < 2; ++k) {
        const auto arrow =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(box->getChildAt(k + 1));
        ASSERT_TRUE(arrow);
        const auto head = arrow->child<platform::MovieClip>("arrow");
        ASSERT_TRUE(head);
        EXPECT_NEAR(arrow->rotation(), expected[k].rotation, 1e-6) << k;
        EXPECT_NEAR(head->scaleX(), expected[k].scale, 1e-4) << k;
        EXPECT_EQ(head->currentFrame(), head->frameOfLabel(expected[k].label)) << k;
        EXPECT_FALSE(head->isPlaying()) << k;
    }

    holdRocketAt({5000, 0});
    tick(2);
    EXPECT_FALSE(box->getChildAt(0)->visible()) << "no well in reach: the circle hides";
    EXPECT_FALSE(box->getChildAt(1)->visible());
    EXPECT_FALSE(box->getChildAt(2)->visible());
}

}  // namespace
}  // namespace velmorra
