#include "game/components/misc/ArrowsComponent.h"

#include <gtest/gtest.h>

#include "game/components/misc/WindArrowsComponent.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"

namespace velmorra {
namespace {

TEST(ArrowsComponentTest, DistanceIsInTenthsOfThousandsOfFeetCutDown) {
    const struct {
        double px;
        const char* text;
    } cases[] = {{1234, "6.1k"}, {2000, "10.0k"}, {150, "0.7k"}, {19, "0.0k"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ArrowsComponent::distanceText(c.px), c.text) << c.px;
    }
}

TEST(ArrowsComponentTest, HiddenArrowsPlaceNothing) {
    platform::Run run;
    auto arrows = std::make_shared<ArrowsComponent>();
    arrows->positionArrow(30, 1234);
    EXPECT_EQ(arrows->i, 0);
    EXPECT_EQ(arrows->container()->numChildren(), 0u);
}

TEST(WindArrowsComponentTest, GustSetsSideAndStrengthAndCalmHidesIt) {
    platform::Run run;
    WindArrowsComponent wind;
    wind.updateWind(-0.25);
    EXPECT_TRUE(wind.arrow()->visible());
    EXPECT_DOUBLE_EQ(wind.arrow()->rotation(), 180);
    wind.updateWind(0);
    EXPECT_FALSE(wind.arrow()->visible());
    wind.showArrow();
    EXPECT_TRUE(wind.arrow()->visible());
    EXPECT_DOUBLE_EQ(wind.arrow()->rotation(), 180);
}

}  // namespace
}  // namespace velmorra
