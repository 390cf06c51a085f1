// The two control modes of a started rocket, and the boost key, driven through the input manager as
// the game feeds it: tilt for LEFT and RIGHT, the touch flags for UP and DOWN, and events dispatched on
// the input manager where the game itself would send none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/BtnPressToMoveComponent.h"
#include "game/components/forRocket/BuffsComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "game/components/forRocket/RocketControllerComponent.h"
#include "game/components/forRocket/RocketFixture.h"
#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {
namespace {

/// The basic fins' turn per tick, degrees.
constexpr double kBasicFins = 0.8;
/// Tilt readings, in g, that hold LEFT and RIGHT down once tilt steering is on, and one held level.
constexpr platform::Acceleration kLeanLeft{0.1, 0.0, 0.995};
constexpr platform::Acceleration kLeanRight{-0.1, 0.0, 0.995};
constexpr platform::Acceleration kLevel{0.0, 0.0, 1.0};
/// The body keeps its rotation in single precision, degrees.
constexpr double kBodyPrecision = 1e-5;

class ControlModesTest : public RocketFixture {
  public:
    static InputManager& input() { return *InputManager::instance(); }
    static std::shared_ptr<RocketControllerComponent> controller() {
        return part<RocketControllerComponent>("Controller");
    }

    /// Tilt steers from the flight's best altitude of 4000 ft on.
    static void tilt(platform::Acceleration reading) {
        RocketInfo::statistic()._maxHeight->setValue(InputManager::TILT_HEIGHT_FT);
        input().updateHandler(reading);
    }
    static void frameEnd() {
        platform::Event event(platform::Event::FRAME_END);
        input().looping(event);
    }
    static void holdBoost(bool held) {
        InputManager::flags().boostmove = held;
        InputManager::flags().bm = !held;
        frameEnd();
    }
    static void holdEngineOff(bool held) {
        InputManager::flags().downmove = held;
        InputManager::flags().dm = !held;
        frameEnd();
    }
    static void pointer(std::string_view type) {
        platform::TouchEvent event(type, false, 0, true, {0, 0}, {0, 0});
        input().dispatchEvent(event);
    }
    static void pressKey(int code) {
        platform::KeyboardEvent event(platform::KeyboardEvent::KEY_DOWN, platform::Key::Other, code);
        input().dispatchEvent(event);
    }
    /// The rotation after one controller tick from a still, upright rocket, degrees.
    static double turnOfOneTick() {
        body()->setRotation(0);
        body()->setAngularVelocity(0);
        controller()->onTick(0);
        return body()->rotation();
    }
};

struct TurnCase {
    const char* stage;
    platform::Acceleration reading;
    double turn;  // degrees in one tick
};

TEST_F(ControlModesTest, KeyModeTurnsByTheFinsDoubledOnlyInSpace) {
    launch();
    ASSERT_DOUBLE_EQ(controller()->canRotate, kBasicFins);
    EXPECT_EQ(controller()->engMark, nullptr) << "the engine-off icon belongs to the pointer mode";
    const TurnCase cases[] = {
        {FlightStage::SKY, kLeanLeft, -kBasicFins},       {FlightStage::SKY, kLeanRight, kBasicFins},
        {FlightStage::SPACE, kLeanLeft, -2 * kBasicFins}, {FlightStage::SPACE, kLeanRight, 2 * kBasicFins},
        {FlightStage::MARS, kLeanLeft, -kBasicFins},      {FlightStage::SKY, kLevel, 0.0},
    };
    for (const TurnCase& c : cases) {
        FlightStage::set(c.stage);
        tilt(c.reading);
        EXPECT_NEAR(turnOfOneTick(), c.turn, kBodyPrecision) << c.stage << " tilt x " << c.reading.x;
    }

    controller()->canRotate = 0;  // no "manuer" at all
    tilt(kLeanLeft);
    EXPECT_NEAR(turnOfOneTick(), 0.0, kBodyPrecision);
}

TEST_F(ControlModesTest, KeyModeBurnsUnlessTheEngineOffKeyIsHeldAndBoostsWhileBoostIsHeld) {
    launch();
    const auto engine = part<EngineComponent>("Engine");
    const auto boosters = part<BoosterComponent>("Boosters");
    ASSERT_TRUE(boosters);
    tick(2);  // the first tick with control on only ignites
    EXPECT_TRUE(engine->isWorking());
    EXPECT_FALSE(boosters->isWorking());

    holdEngineOff(true);
    holdBoost(true);
    tick();
    EXPECT_FALSE(engine->isWorking());
    EXPECT_TRUE(boosters->isWorking());

    holdEngineOff(false);
    holdBoost(false);
    tick(2);
    EXPECT_TRUE(engine->isWorking());
    EXPECT_FALSE(boosters->isWorking());
}

// Nothing writes the pointer position, not even a finger on the stage, so in pointer mode every pointer
// test fails: no turn, whatever the tilt or the finger, the engine-off icon shown and the engine off in
// every tick; a held boost lights no booster either.
TEST_F(ControlModesTest, PointerModeWithNoPointerNeitherTurnsNorBurns) {
    UserData::instance().setData("mouse_c", true);  // the only way the mode is switched on
    RocketInfo::info().load();
    ASSERT_TRUE(GameSettings::mouseControll());
    platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);  // all of the art, the icon's too
    const auto stage = std::make_shared<platform::Stage>();
    launch();
    const auto steer = controller();
    ASSERT_TRUE(steer->engMark) << "the engine-off icon is drawn";
    EXPECT_EQ(steer->engMark->parent(), stage.get());
    const auto engine = part<EngineComponent>("Engine");
    const auto boosters = part<BoosterComponent>("Boosters");
    const auto picture = part<platform::DisplayObjectRenderer>("Render")->displayObject();
    ASSERT_TRUE(picture);
    tilt(kLeanLeft);
    holdBoost(true);
    tick();

    // A finger 200 px along the rocket's own x axis, where a followed pointer would turn it right.
    body()->setRotation(20);
    body()->setAngularVelocity(0);
    const platform::Point away = picture->localToGlobal({200, 0});
    platform::TouchEvent touch(platform::TouchEvent::MOUSE_DOWN, true, 0, true, away, away);
    stage->dispatchEvent(touch);
    tick(5);
    EXPECT_TRUE(std::isnan(input().mouseX) && std::isnan(input().mouseY));
    EXPECT_NEAR(body()->rotation(), 20.0, kBodyPrecision);
    EXPECT_TRUE(steer->engMark->visible());
    EXPECT_FALSE(engine->isWorking());
    EXPECT_FALSE(boosters->isWorking());

    // The icon leaves with the controller, so it stays over none of the screens after the flight.
    rocket()->removeComponent(*steer);
    EXPECT_EQ(steer->engMark->parent(), nullptr);
}

TEST_F(ControlModesTest, PointerModeBoostersFollowPointerPressesUntilTheirControlIsRemoved) {
    GameSettings::setMouseControll(true);
    launch();
    const auto boosters = part<BoosterComponent>("Boosters");
    tick();

    pointer(platform::TouchEvent::MOUSE_DOWN);
    tick(2);
    EXPECT_TRUE(boosters->isWorking());
    pointer(platform::TouchEvent::MOUSE_UP);
    tick();
    EXPECT_FALSE(boosters->isWorking());

    rocket()->removeComponent("BoostController");
    pointer(platform::TouchEvent::MOUSE_DOWN);
    tick(2);
    EXPECT_FALSE(boosters->isWorking()) << "a removed control still hears the pointer";
}

TEST_F(ControlModesTest, BoostKeyBuysAShortBuffWithHitPointsOnlyForSpace) {
    launch();
    auto boost = std::make_shared<BtnPressToMoveComponent>();
    rocket()->addComponent(boost, "btnBoost");
    const auto hp = part<HPComponent>("HP");
    const auto buffs = part<BuffsComponent>("buffs");
    ASSERT_TRUE(hp && buffs);
    const double full = hp->hp();

    pressKey(InputManager::SPACE);  // no in-flight display yet: nothing happens
    EXPECT_TRUE(buffs->boosts.empty());
    EXPECT_EQ(hp->hp(), full);

    auto definition = std::make_shared<platform::ClipDefinition>();
    definition->frameCount = 1;
    auto flightEntity = platform::Entity::create();
    flightEntity->addComponent(
        std::make_shared<UIComponent>(std::make_shared<platform::MovieClip>(definition, nullptr)), "ui");
    flightEntity->initialize("game");

    pressKey(InputManager::ENTER);
    EXPECT_TRUE(buffs->boosts.empty());

    const double power = part<EngineComponent>("Engine")->power();
    pressKey(InputManager::SPACE);
    ASSERT_EQ(buffs->boosts.size(), 1u);
    EXPECT_EQ(buffs->boosts[0]->type, BuffData::BTN_SPEED_BUFF);
    EXPECT_EQ(buffs->boosts[0]->count, 15);
    EXPECT_DOUBLE_EQ(part<EngineComponent>("Engine")->power(), power + 14);
    EXPECT_DOUBLE_EQ(hp->hp(), full - std::max(hp->maxHP() * 0.05, 1.0));

    rocket()->removeComponent("btnBoost");
    pressKey(InputManager::SPACE);
    EXPECT_EQ(buffs->boosts.size(), 1u) << "a removed boost key is still heard";
}

}  // namespace
}  // namespace velmorra
