/*
 * Tests three small indicators apart from a full flight: the checkpoint arrows with their distance
 * text, the wind arrow and the rocket's shadow. The first two are driven by direct calls; the
 * shadow needs a physics manager, a scene and a rocket body set up before its frame update can
 * place it.
 */
#include "game/components/misc/ArrowsComponent.h"

#include <gtest/gtest.h>

#include "game/components/misc/PhysicsManagerComponent.h"
#include "game/components/misc/ShadowComponent.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Scene.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {
namespace {

TEST(ArrowsComponentTest, DistanceIsInTenthsOfThousandsOfFeetCutDown) {
    const struct {
        double px;
        const char* text;
    } cases[] = {{1234, "6.1k"}, {2000, "10.0k"}, {150, "0.7k"}, {19, "0.0k"}};
    // Five feet to the pixel, cut and not rounded: 1234 px are 6170 ft and read 6.1k, 150 px are
    // 750 ft and read 0.7k.
    for (const auto& c : cases) {
        EXPECT_EQ(ArrowsComponent::distanceText(c.px), c.text) << c.px;
    }
}

TEST(ArrowsComponentTest, HiddenArrowsPlaceNothing) {
    platform::Run run;
    auto arrows = std::make_shared<ArrowsComponent>();
    // The container has not been made visible, so the call must neither count an arrow nor add
    // one.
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
    // Shows the arrow again without a new gust, so it still points the way of the last one.
    wind.showArrow();
    EXPECT_TRUE(wind.arrow()->visible());
    EXPECT_DOUBLE_EQ(wind.arrow()->rotation(), 180);
}

TEST(ShadowComponentTest, LiesOnTheGroundLineFadingWithHeightAndHidesAboveYMinus500) {
    platform::Run run;
    auto manager = std::make_shared<PhysicsManagerComponent>();
    auto physic = platform::Entity::create();
    physic->addComponent(manager, "Manager");
    physic->initialize("Physic");
    platform::SceneView view;
    view.container = std::make_shared<platform::Sprite>();
    platform::Scene::setUp(view, "SceneView");
    auto body = std::make_shared<platform::PhysicsBodyComponent>(manager);
    auto shadow = std::make_shared<ShadowComponent>();
    auto rocket = platform::Entity::create();
    rocket->addComponent(body, "Spatial");
    rocket->addComponent(shadow, "shadow");
    rocket->initialize("Rocket");

    const struct {
        double y;
        bool visible;
        double alpha;
    } cases[] = {{295, true, 1},
                 {178, true, 1 - 117.0 / 500},
                 {-205, true, 0},
                 {-499, true, -0.588},
                 {-501, false, 0}};
    // Opacity is 1 - (295 - y) / 500: at 178 that is 1 - 117 / 500, at -205 it reaches 0, and at
    // -499 the same line gives -0.588.
    for (const auto& c : cases) {
        body->setPosition({0, c.y});
        shadow->onFrame(platform::ProcessManager::kTickSeconds);
        EXPECT_EQ(shadow->shadow()->visible(), c.visible) << c.y;
        // For a hidden shadow neither opacity nor position is compared, so the 0 in the last row
        // is not a promise.
        if (c.visible) {
            // The body keeps its position in single precision.
            EXPECT_NEAR(shadow->shadow()->alpha(), c.alpha, 1e-6) << c.y;
            // The shadow's y is relative to the rocket, so it cancels the rocket's height: with
            // the body at -205 it is 500, which puts the shadow on the ground line at 295.
            EXPECT_NEAR(shadow->shadow()->y(), 295 - c.y, 1e-4) << c.y;
        }
    }
}

}  // namespace
}  // namespace velmorra
