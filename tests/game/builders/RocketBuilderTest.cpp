/*
 * Checks what RocketBuilder leaves behind after its two stages. createRocket() puts the stack on
 * the pad, with its clips at rest in one container, a camera, and overlays that follow the body's
 * position. The launch then adds the boosters, the listeners for spent fuel and the statistics on
 * the "game" entity. The results are read from the rocket's components and from the builder's
 * shared state.
 */
#include "game/builders/RocketBuilder.h"

#include <gtest/gtest.h>

#include "game/components/forBonuses/BonusComponent.h"
#include "game/components/forRocket/RocketFixture.h"
#include "game/components/misc/CameraComponent.h"
#include "game/components/misc/DisplayContainerRenderer.h"
#include "game/components/misc/ShadowComponent.h"
#include "game/components/misc/WindArrowsComponent.h"
#include "game/events/GameEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {
namespace {

using RocketBuilderTest = RocketFixture;

TEST_F(RocketBuilderTest, AssemblyStandsTheStackOnThePadWithItsCameraAndOverlays) {
    // The stats must be in place before createRocket(), which passes them on to the magnet shared
    // by the bonuses. The checks at the end compare with getStatValue() and not with 120 and 6, so
    // other sources of the same stats may add to them.
    parts().addStat("gather", 120);
    parts().addStat("gather_power", 6);
    RocketBuilder::createRocket();

    // The default stack is 150 px tall, its bottom edge on the pad's top at y = 268.
    EXPECT_DOUBLE_EQ(body()->size().y, 150);
    EXPECT_NEAR(body()->position().x, 2, 1e-4);
    EXPECT_NEAR(body()->position().y, 178, 1e-4);
    const auto render = part<DisplayContainerRenderer>("Render");
    ASSERT_TRUE(render);
    EXPECT_EQ(RocketBuilder::state().headImg->parent(), render->container().get());
    EXPECT_EQ(render->rotationProperty().path(), "@Spatial.rotation");
    EXPECT_TRUE(part<CameraComponent>("Camera"));
    EXPECT_FALSE(rocket()->hasComponent("arrows")) << "no challenge, no arrows";
    const RocketBuilder::State& s = RocketBuilder::state();
    for (const auto& clip : {s.headImg, s.bodyImg, s.finsImg, s.finMImg, s.engineImg, s.boostersImg}) {
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->isPlaying()) << clip->name() << " rests on its first frame";
        EXPECT_EQ(clip->currentFrame(), 1);
    }

    struct Overlay {
        std::shared_ptr<DisplayContainerRenderer> renderer;
        int layer;
    };
    for (const Overlay& overlay :
         {Overlay{part<WindArrowsComponent>("windAr"), 41}, Overlay{part<ShadowComponent>("shadow"), 5}}) {
        ASSERT_TRUE(overlay.renderer);
        EXPECT_EQ(overlay.renderer->layerIndex(), overlay.layer);
        // The overlay is bound to the body by a property path, so it follows the rocket without
        // being moved by hand.
        EXPECT_EQ(overlay.renderer->positionProperty().path(), "@Spatial.position");
        EXPECT_TRUE(overlay.renderer->rotationProperty().empty()) << "overlays stay upright";
    }

    EXPECT_DOUBLE_EQ(BonusComponent::magnet().radius, parts().getStatValue("gather", 0));
    EXPECT_DOUBLE_EQ(BonusComponent::magnet().power, parts().getStatValue("gather_power", 0));
    EXPECT_TRUE(rocket()->hasListeners("destroyed"));
    EXPECT_TRUE(RocketBuilder::state().headImg->hasEventListener(platform::TouchEvent::CLICK));
    EXPECT_TRUE(RocketBuilder::state().bodyImg->hasEventListener(platform::TouchEvent::CLICK));
}

// The default parts include the basic boosters.
TEST_F(RocketBuilderTest, StartWiresTheFuelOutsAndTheAltitudeBookkeeping) {
    // The entity named "game" must exist before the launch, because that is where the launch puts
    // the "statistic" component.
    auto game = platform::Entity::create();
    game->initialize("game");
    launch();
    EXPECT_TRUE(game->hasComponent("statistic"));
    EXPECT_TRUE(rocket()->hasComponent("Boosters"));
    EXPECT_TRUE(rocket()->hasListeners(GameEvent::FUEL_OVER));
    EXPECT_TRUE(rocket()->hasListeners(GameEvent::BOOSETRS_OVER));
    EXPECT_TRUE(RocketBuilder::state().started);
}

}  // namespace
}  // namespace velmorra
