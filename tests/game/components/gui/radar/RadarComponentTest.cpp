/*
 * Checks how the radar turns registered world objects into blips on its disc and into direction
 * arrows on the rocket. Objects go into a list shared by all radars through static access; a tick
 * draws those in range relative to the rocket's body and empties the list. The fixture therefore
 * needs the blip pictures loaded and a "Rocket" entity with a "Spatial" body before a tick is run,
 * and each test must register its objects after creating the radar.
 */
#include "game/components/gui/radar/RadarComponent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/components/gui/FlightWindowFixture.h"
#include "game/components/misc/ArrowsComponent.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/TempFolder.h"
#include "platform/display/TextField.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {
namespace {

/// The display with its radar disc, blip pictures by their symbols, and a rocket body at (100, -2000).
class RadarComponentTest : public FlightWindowFixture {
  protected:
    static constexpr platform::Point kRocket{100, -2000};

    RadarComponentTest() {
        std::string pictures;
        for (const char* symbol :
             {"MoneyRadarObj", "FuelRadarObj", "ObstacleRadarObj", "CheckpointRadarObj"}) {
            // The comma goes before each entry but the first, since JSON allows none after the
            // last.
            pictures += std::string(pictures.empty() ? "" : ",") + "\"" + symbol + "\": {\"file\": \"" +
                        symbol +
                        ".png\", \"width\": 6, \"height\": 6, \"originX\": 0, \"originY\": 0, \"scale\": 2}";
        }
        art.write("manifest.json", "{\"pictures\": {" + pictures +
                                       "}, \"sounds\": {}, \"clips\": [], \"font\": \"font.ttf\"}");
        platform::AssetLibrary::instance().load(art.path());
        disc = add(*add(*window, "radar", clip(1)), "bg", std::make_shared<platform::Sprite>());
        addDisplay();
        auto body = std::make_shared<platform::PhysicsBodyComponent>(nullptr);
        body->setPosition(kRocket);
        rocket->addComponent(body, "Spatial");
        rocket->initialize("Rocket");
    }

    std::shared_ptr<RadarComponent> radar(std::int32_t power) {
        auto made = std::make_shared<RadarComponent>(power);
        game->addComponent(made, "radar");
        return made;
    }
    // The offset is from the rocket, but the list holds world positions: {400, 0} is stored as
    // (500, -2000).
    static void registerAt(std::int32_t type, platform::Point offset) {
        RadarComponent::objects().push_back({type, kRocket + offset});
    }
    // Measured from the disc's origin, where the rocket itself would be.
    double blipDistance(std::size_t index) const {
        const auto blip = disc->getChildAt(index);
        return std::hypot(blip->x(), blip->y());
    }

    TempFolder art;
    std::shared_ptr<platform::Sprite> disc;
    std::shared_ptr<platform::Entity> rocket = platform::Entity::create();
};

TEST_F(RadarComponentTest, BlipsSitInTheDiscScaledByTheRangeAndOnlyWithinIt) {
    const auto scope = radar(300);
    // Power 300 gives a range of 800, which maps to a disc radius of 50. Money at 400 lands at 25,
    // the obstacle at 799 at 49.9375, and fuel at exactly 800 is already out of range.
    EXPECT_EQ(scope->maxDist(), 800);
    registerAt(RadarObject::MONEY, {400, 0});
    registerAt(RadarObject::FUEL, {800, 0});
    registerAt(RadarObject::OBSTACLE, {0, -799});
    scope->onTick(0);
    ASSERT_EQ(disc->numChildren(), 2U);
    // Newest first: the obstacle is drawn under the money.
    EXPECT_NEAR(blipDistance(0), 49.9375, 1e-9);
    EXPECT_LT(disc->getChildAt(0)->y(), 0);
    EXPECT_EQ(disc->getChildAt(1)->x(), 25);
    EXPECT_EQ(disc->getChildAt(1)->y(), 0);
    EXPECT_TRUE(RadarComponent::objects().empty());

    // The list was emptied by the first tick, so an object has to register again before every tick
    // to stay on the disc.
    scope->onTick(0);
    EXPECT_EQ(disc->numChildren(), 0U) << "every tick draws afresh";
}

TEST_F(RadarComponentTest, ANewRadarDropsWhatWasLeftOverAndPowerZeroNeverTouchesTheDisc) {
    registerAt(RadarObject::MONEY, {10, 0});
    const auto scope = radar(0);
    EXPECT_TRUE(RadarComponent::objects().empty());
    // A foreign sprite on the disc: a radar that cleared or drew here would change the count of
    // one.
    disc->addChild(std::make_shared<platform::Sprite>());
    registerAt(RadarObject::MONEY, {10, 0});
    scope->onTick(0);
    EXPECT_EQ(disc->numChildren(), 1U);
}

TEST_F(RadarComponentTest, ArrowsGetEveryCheckpointsDirectionAndWorldDistance) {
    auto arrows = std::make_shared<ArrowsComponent>();
    rocket->addComponent(arrows, "arrows");
    auto box = arrows->container();
    // Hidden arrows place nothing, so the box must be shown before the tick.
    box->setVisible(true);
    for (int i = 0; i < 2; ++i) {
        auto arrow = std::make_shared<platform::Sprite>();
        auto dist = add(*arrow, "dist", std::make_shared<platform::Sprite>());
        add(*dist, "txt", std::make_shared<platform::TextField>());
        box->addChild(arrow);
    }
    const auto scope = radar(1000);
    scope->displayArrows = true;
    registerAt(RadarObject::CHECKPOINT, {0, 1000});
    registerAt(RadarObject::MONEY, {0, 100});
    scope->onTick(0);
    // Two arrows are available and two objects registered, but the money takes no arrow.
    EXPECT_EQ(arrows->i, 1);
    const auto arrow = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(box->getChildAt(0));
    // The checkpoint lies straight along positive y, which points down the screen.
    EXPECT_DOUBLE_EQ(arrow->rotation(), 90);
    // 1000 px at 200 px to 1000 ft.
    EXPECT_EQ(arrow->descendant<platform::TextField>("dist.txt")->text(), "5.0k");
    ASSERT_EQ(disc->numChildren(), 2U);
    // Index 1 because the money, registered later, is drawn first. Power 1000 gives a range of
    // 1500, so the blip is at 33.3.
    EXPECT_NEAR(blipDistance(1), 1000.0 * 50 / 1500, 1e-9);
}

}  // namespace
}  // namespace velmorra
