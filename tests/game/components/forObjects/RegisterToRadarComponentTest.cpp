#include "game/components/forObjects/RegisterToRadarComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/FlightFixture.h"
#include "game/builders/BonusBuilder.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"

namespace velmorra {
namespace {

using platform::Point;

/// A flight whose rocket carries a radar of power 300 (800 px of range), which no part of the game
/// gives, with nothing spawned: only what a test places shows.
class RadarFlightTest : public FlightFixture {
  protected:
    void SetUp() override {
        FlightFixture::SetUp();
        RocketInfo::info().parts->addStat("radar", 300);
        launch();
        auto spawner = platform::lookup<AiOjectsSpawnComponent>("game", "spawn");
        ASSERT_TRUE(spawner);
        spawner->clearAll();
        flight()->removeComponent("spawn");
        disc = window->descendant<platform::DisplayObjectContainer>("radar.bg");
        ASSERT_TRUE(disc);
    }

    struct Blip {
        const char* symbol;
        Point at;
    };
    /// What the disc shows, as blip symbols and positions.
    std::vector<Blip> blips() const {
        const auto& library = platform::AssetLibrary::instance();
        std::vector<Blip> out;
        for (const auto& child : disc->children()) {
            const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
            const char* symbol = "?";
            for (const char* known :
                 {"MoneyRadarObj", "FuelRadarObj", "ObstacleRadarObj", "ShtormRadarObj"}) {
                if (clip && clip->definition() == library.clipDefinition(known)) {
                    symbol = known;
                }
            }
            out.push_back({symbol, {child->x(), child->y()}});
        }
        return out;
    }

    std::shared_ptr<platform::DisplayObjectContainer> disc;
};

TEST_F(RadarFlightTest, PickupsAndObstaclesShowByKindWhereTheyLieWithinRange) {
    const auto radar = platform::lookup<RadarComponent>("game", "radar");
    ASSERT_TRUE(radar);
    ASSERT_EQ(radar->maxDist(), 800);
    EXPECT_TRUE(window->descendant<platform::DisplayObject>("radar")->visible());

    placeRocket({0, -6000});
    const Point r = rocketBody()->position();
    struct Placed {
        std::shared_ptr<platform::Entity> entity;
        const char* blip;
    };
    ObstacleBuilder::instance().prepair();
    const Placed placed[] = {
        {BonusBuilder::instance().createBonus("bns.SMoneyImg", r + Point{400, 0}), "MoneyRadarObj"},
        {BonusBuilder::instance().createBonus("bns.SFuelImg", r + Point{-300, 300}), "FuelRadarObj"},
        {ObstacleBuilder::instance().createObstacle("obs.ShtormImg", r + Point{0, -700}), "ShtormRadarObj"},
        {ObstacleBuilder::instance().createObstacle("obs.Sputnik1Img", r + Point{0, 700}),
         "ObstacleRadarObj"},
        {ObstacleBuilder::instance().createObstacle("obs.ZondImg", r + Point{-800, 0}), nullptr},
    };
    for (const auto& p : placed) {
        ASSERT_TRUE(p.entity);
        ASSERT_TRUE(p.entity->hasComponent("reg"));
    }
    host->runFrames(3);

    // Each blip lies at the object's offset from the rocket, times 50 / 800; the probe at 800 px is out
    // of range. The radar measures the places the objects gave in the tick before its own.
    const Point rocket = rocketBody()->position();
    std::vector<Blip> expected;
    for (auto p = std::rbegin(placed); p != std::rend(placed); ++p) {
        const Point d = p->entity->component<platform::PhysicsBodyComponent>("Spatial")->position() - rocket;
        if (d.length() < 800) {
            expected.push_back({p->blip, d * (50.0 / 800)});
        }
    }
    const auto shown = blips();
    ASSERT_EQ(shown.size(), 4U);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_STREQ(shown[k].symbol, expected[k].symbol) << k;
        // The sputnik and the probe sink a little before their hover engines take hold.
        EXPECT_NEAR(shown[k].at.x, expected[k].at.x, 0.5) << expected[k].symbol;
        EXPECT_NEAR(shown[k].at.y, expected[k].at.y, 0.5) << expected[k].symbol;
        EXPECT_LT(std::hypot(shown[k].at.x, shown[k].at.y), 50) << expected[k].symbol;
    }

    for (const auto& p : placed) {
        p.entity->destroy();
    }
    host->runFrames(2);
    EXPECT_TRUE(blips().empty()) << "the disc is drawn afresh each tick";
}

}  // namespace
}  // namespace velmorra
