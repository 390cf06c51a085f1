#include "game/builders/RocketStaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/builders/RocketDestruction.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/RocketFixture.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartTypes.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/physics/INamed.h"

namespace velmorra {
namespace {

using platform::PhysicsBodyComponent;

/// The assembled default rocket, started, with hit points and the flight's "game" entity.
class RocketStagingTest : public RocketFixture {
  protected:
    void start(double maxHP = 200) {
        game = platform::Entity::create();
        game->initialize("game");
        launch();
        hp = part<HPComponent>("HP");
        hp->init(maxHP);
    }
    static double weight(const std::shared_ptr<BasePart>& part) {
        return part ? part->getStat(PartStats::WEIGHT) / 1000.0 : 0.0;
    }
    static std::vector<std::string> names(const PhysicsBodyComponent& body) {
        std::vector<std::string> out;
        for (const auto& shape : *body.collisionShapes()) {
            const auto* named = dynamic_cast<const platform::INamed*>(shape.get());
            out.push_back(named ? named->name() : "");
        }
        return out;
    }
    static std::shared_ptr<PhysicsBodyComponent> bodyOf(const char* entity) {
        return platform::lookup<PhysicsBodyComponent>(entity, "Spatial");
    }

    std::shared_ptr<platform::Entity> game;
    std::shared_ptr<HPComponent> hp;
};

TEST_F(RocketStagingTest, MainFuelOutGivesTheHeadHalfItsPartsHitPointsAndCarriesTheLoss) {
    start();
    hp->applyTrueDamage(120);  // 40 % left
    RocketStaging::onEndOfMainFuel();
    const double headMax = std::trunc(parts().head()->getStat(PartStats::HP) * 0.5);
    EXPECT_DOUBLE_EQ(hp->maxHP(), headMax);
    EXPECT_DOUBLE_EQ(hp->hp(), headMax * 0.7);
    EXPECT_FALSE(rocket()->hasComponent("Engine"));
    EXPECT_TRUE(game->hasComponent("switchHP"));
}

TEST_F(RocketStagingTest, SeparationMovesTheHeadShapeOntoABodyOfItsOwn) {
    start();
    tick();
    const auto before = body();
    const double mass = before->mass();
    const platform::Point oldSize = before->size();
    const bool hadBoosters = !RocketBuilder::state().boostersDetached;
    const double spareExpected = weight(parts().body()) + weight(parts().engines()) + weight(parts().fins());

    RocketStaging::onEndOfMainFuel();
    RocketStaging::detachBody();
    ASSERT_TRUE(RocketBuilder::state().bodyDetached);

    const auto head = body();
    const auto spare = bodyOf("spare");
    ASSERT_NE(head, before);
    ASSERT_EQ(spare, before) << "the old body falls on as the spare";
    const std::vector<std::string> headParts =
        hadBoosters ? std::vector<std::string>{RocketBuilder::BOOSTER_R, RocketBuilder::BOOSTER_L,
                                               RocketBuilder::HEAD}
                    : std::vector<std::string>{RocketBuilder::HEAD};
    EXPECT_EQ(names(*head), headParts);
    EXPECT_EQ(names(*spare), std::vector<std::string>{""});
    EXPECT_NEAR(head->mass(), mass - spareExpected, 1e-4);
    EXPECT_NEAR(spare->mass(), spareExpected, 1e-4);
    EXPECT_NEAR(head->mass() + spare->mass(), mass, 1e-4);
    EXPECT_LT(head->size().y, oldSize.y);
    EXPECT_GT(head->size().y, 0);
    EXPECT_LT(head->position().y, spare->position().y) << "the head rides above the body";

    // The head's outline is centred 0.1 of the old height above the new origin, at the same px size.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& shape : *head->collisionShapes()) {
        minX = std::min(minX, shape->minX());
        maxX = std::max(maxX, shape->maxX());
        minY = std::min(minY, shape->minY());
        maxY = std::max(maxY, shape->maxY());
    }
    EXPECT_NEAR((minY + maxY) / 2 * head->size().y / 2, -0.1 * oldSize.y, 1e-6);
    EXPECT_NEAR((minX + maxX) / 2, 0, 1e-9);
    EXPECT_TRUE(platform::EntityRegistry::instance().find("spare")->hasComponent("dam"));
}

TEST_F(RocketStagingTest, ReCentringKeepsPixelsAndLeavesEmptyShapesAlone) {
    auto a = std::make_shared<platform::PolygonCollisionShape>(
        std::vector<platform::Point>{{0, -1}, {1, -1}, {1, 0}});
    auto empty = std::make_shared<platform::PolygonCollisionShape>();
    RocketStaging::_adjustShapes({a, empty}, {50, 100}, {100, 300}, -0.2);
    // Bounds 0..1 × -1..0 (the empty shape counts as 0): centre to (0, -0.2), then x × 2, y × 3.
    const std::vector<platform::Point> expected = {{-1, -1.5 - 0.6}, {1, -1.5 - 0.6}, {1, 1.5 - 0.6}};
    ASSERT_EQ(a->vertices().size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(a->vertices()[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(a->vertices()[i].y, expected[i].y, 1e-12);
    }
    EXPECT_TRUE(empty->vertices().empty());
}

TEST_F(RocketStagingTest, SpentBoostersFallAsTwoBodiesAndLightenTheRocket) {
    const auto& list = parts().getPartsList(PartTypes::BOOSTERS);
    ASSERT_FALSE(list.empty());
    parts().install(list.front());
    start();
    tick();
    ASSERT_FALSE(RocketBuilder::state().boostersDetached);
    const double mass = body()->mass();
    const double boosters = weight(parts().boosters()) * parts().getStat(PartStats::WEIGHT_MOD, 1.0);

    RocketStaging::onEndOfBoostersFuel();
    EXPECT_TRUE(RocketBuilder::state().boostersDetached);
    EXPECT_NEAR(body()->mass(), mass - boosters, 1e-4);
    for (const auto& name : names(*body())) {
        EXPECT_NE(name.rfind("booster", 0), 0U) << name;
    }
    for (const char* side : {RocketBuilder::BOOSTER_L, RocketBuilder::BOOSTER_R}) {
        const auto dropped = bodyOf(side);
        ASSERT_NE(dropped, nullptr) << side;
        EXPECT_NEAR(dropped->mass(), boosters / 2, 1e-5);
        EXPECT_DOUBLE_EQ(dropped->linearVelocity().x, 0) << "they start at rest";
    }
    EXPECT_FALSE(rocket()->hasComponent("Boosters"));
    tick();
    EXPECT_LT(bodyOf(RocketBuilder::BOOSTER_L)->linearVelocity().x, 0) << "pushed outward";
    EXPECT_GT(bodyOf(RocketBuilder::BOOSTER_R)->linearVelocity().x, 0);
}

/// One rocket for each pairing of a head type (it places the boosters) with a body type (it sets the
/// width of the falling stage), with the narrowest and the widest boosters, still on when the main
/// engine runs dry.
class PartingWithBoostersOn
    : public RocketStagingTest,
      public testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {
  protected:
    static void installImage(const char* type, const char* image) {
        for (const auto& each : parts().getPartsList(type)) {
            if (each->imageSub == image) {
                parts().install(each);
                return;
            }
        }
        FAIL() << type << " " << image;
    }
    /// Where the head's drawing stands on the scene now.
    static platform::Point headOnScene() {
        part<platform::DisplayObjectRenderer>("Render")->onFrame(kFrameSeconds);
        return RocketBuilder::state().headImg->localToGlobal({0, 0});
    }
    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr int kSecond = 30;  // ticks
    /// The most the head's drawing may move at the parting, px.
    static constexpr double kJumpPx = 2.0;
    /// How far a body falls from rest in a second under the sky's 9.81 m/s² at 30 px/m.
    static constexpr double kApartAfterASecondPx = 0.5 * 9.81 * 30;
};

// The head flies on with its boosters and the rest falls away from it: nothing of the falling stage
// catches between the boosters. The head's drawing stays where it was drawn before the parting.
TEST_P(PartingWithBoostersOn, TheHeadLeavesTheFallingStageBehindWithoutAJump) {
    const auto [head, bodyImage, boosters] = GetParam();
    installImage(PartTypes::HEAD, head);
    installImage(PartTypes::BODY, bodyImage);
    installImage(PartTypes::BOOSTERS, boosters);
    start();
    tick();
    ASSERT_FALSE(RocketBuilder::state().boostersDetached);
    const platform::Point drawnBefore = headOnScene();

    RocketStaging::onEndOfMainFuel();
    RocketStaging::detachBody();
    ASSERT_TRUE(part<BoosterComponent>("Boosters")) << "the boosters ride on with the head";
    const platform::Point drawnAfter = headOnScene();
    EXPECT_NEAR(drawnAfter.x, drawnBefore.x, kJumpPx);
    EXPECT_NEAR(drawnAfter.y, drawnBefore.y, kJumpPx);

    const auto spare = bodyOf("spare");
    const double gapAtParting = spare->position().y - body()->position().y;
    tick(kSecond);
    // Free of each other, the spare falls under gravity alone (half of 294 px/s² over a second) while
    // the head climbs on its engine; caught together they would keep their distance.
    EXPECT_GT(spare->position().y - body()->position().y, gapAtParting + kApartAfterASecondPx);
    EXPECT_LT(body()->linearVelocity().y, 0) << "the head climbs";
}

std::string partsName(const testing::TestParamInfo<PartingWithBoostersOn::ParamType>& param) {
    return std::string("Head") + std::get<0>(param.param) + "Body" + std::get<1>(param.param) + "Boosters" +
           std::get<2>(param.param);
}

INSTANTIATE_TEST_SUITE_P(EveryHeadAndBodyType, PartingWithBoostersOn,
                         testing::Combine(testing::Values("0", "1", "2", "3", "4", "5"),
                                          testing::Values("0", "1", "2", "3", "4", "5"),
                                          testing::Values("0", "3_1")),
                         partsName);

TEST_F(RocketStagingTest, CargoLeavesTheBody) {
    start();
    const double mass = body()->mass();
    RocketStaging::removeCargo(*body(), 2.0);
    EXPECT_NEAR(body()->mass(), mass - 2.0 * parts().getStat(PartStats::WEIGHT_MOD, 1.0), 1e-5);
}

}  // namespace
}  // namespace velmorra
