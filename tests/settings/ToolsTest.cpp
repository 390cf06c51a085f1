/*
 * Checks three static helpers of Tools: wrapping an angle, fitting a clip into a box around its
 * parent's origin, and emptying a container.
 */
#include "settings/Tools.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace velmorra {
namespace {

TEST(ToolsTest, ModifyAngleWrapsIntoHalfTurns) {
    struct Case {
        double angle;
        double add;
        double expected;
    };
    // The sum of both arguments is wrapped: 179.5 + 1 = 180.5, and less 360 that is -179.5. Both
    // ends of the range can come out, with the sign of the input kept: 540 gives 180, -540 gives
    // -180.
    const Case cases[] = {{190, 0, -170}, {-190, 0, 170}, {540, 0, 180},     {-540, 0, -180},
                          {720, 0, 0},    {10, 350, 0},   {179.5, 1, -179.5}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Tools::modifyAngle(c.angle, c.add), c.expected) << c.angle << " + " << c.add;
    }
}

/// A clip drawn over (10, 20) to (10 + w, 20 + h) in its own coordinates.
std::shared_ptr<platform::Shape> box(double w, double h) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().fillRect({10, 20, w, h}, 0x141b34u);
    return shape;
}

TEST(ToolsTest, AdjustImageFitsTheLongerSideAndCentres) {
    auto wide = box(100, 50);
    Tools::adjustImage(*wide, 50, 50);
    EXPECT_DOUBLE_EQ(wide->width(), 50);
    EXPECT_DOUBLE_EQ(wide->height(), 25);
    // The scale is 0.5, from 50 / 100, so the drawing's left edge at 10 lands at 5. Moving it by
    // -5 - 25 = -30 makes it span -25 to 25.
    EXPECT_DOUBLE_EQ(wide->x(), (-10 - 50) * 0.5);
    EXPECT_DOUBLE_EQ(wide->y(), (-20 - 25) * 0.5);

    auto small = box(20, 10);
    // Without the fourth argument a clip smaller than the box keeps its size and is only centred.
    Tools::adjustImage(*small, 50, 50);
    EXPECT_DOUBLE_EQ(small->width(), 20);
    EXPECT_DOUBLE_EQ(small->x(), -20);
    EXPECT_DOUBLE_EQ(small->y(), -25);

    auto grown = box(20, 10);
    // With true it grows by 50 / 20 = 2.5.
    Tools::adjustImage(*grown, 50, 50, true);
    EXPECT_DOUBLE_EQ(grown->width(), 50);
    EXPECT_DOUBLE_EQ(grown->height(), 25);
    EXPECT_DOUBLE_EQ(grown->x(), -20 * 2.5);
}

TEST(ToolsTest, ClearAllChildrenEmptiesTheContainer) {
    platform::Sprite layer;
    for (int i = 0; i < 3; ++i) {
        layer.addChild(std::make_shared<platform::Sprite>());
    }
    Tools::clearAllChildren(layer);
    EXPECT_EQ(layer.numChildren(), 0u);
}

}  // namespace
}  // namespace velmorra
