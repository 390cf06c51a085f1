#include "game/components/gui/UIComponent.h"

#include <gtest/gtest.h>

#include "game/components/gui/FlightWindowFixture.h"

namespace velmorra {
namespace {

using UIComponentTest = FlightWindowFixture;

std::string shownDigits(const platform::MovieClip& counter) {
    std::string digits;
    for (int place = 6; place >= 0; --place) {
        digits += std::to_string(
            counter.child<platform::MovieClip>("ms" + std::to_string(place))->currentFrame() - 1);
    }
    return digits;
}

TEST_F(UIComponentTest, MoneyReadoutShowsTheLowestSevenDigits) {
    addDisplay();
    const struct {
        std::int64_t amount;
        const char* shown;
    } cases[] = {{12345678, "2345678"}, {0, "0000000"}, {907, "0000907"}};
    for (const auto& c : cases) {
        ui->showMoney(c.amount);
        EXPECT_EQ(shownDigits(*digit("moneyStr")), c.shown) << c.amount;
    }
}

TEST_F(UIComponentTest, RollingDigitsStepAcrossAHundredsBoundaryBothWays) {
    addDisplay();
    ui->updateHeight(9950, 1990);
    ASSERT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 100);  // 99 steps: frame 1 + 99

    ui->updateHeight(10020, 2004);
    auto num1 = digit("heightBar.altitude.num.num1");
    EXPECT_EQ(num1->currentFrame(), num1->frameOfLabel("t0_1"));
    EXPECT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 1);
    EXPECT_EQ(shownDigits(*digit("heightBar.altitude1")), "0003400");
    for (const char* untouched : {"num2", "num3", "num4"}) {
        EXPECT_EQ(digit(std::string("heightBar.altitude.num.") + untouched)->currentFrame(), 1) << untouched;
    }

    ui->updateHeight(9950, 1990);
    EXPECT_EQ(num1->currentFrame(), num1->frameOfLabel("t1_0"));
    EXPECT_EQ(digit("heightBar.altitude.num.num0")->currentFrame(), 100);
}

TEST_F(UIComponentTest, RocketIconFollowsTheStageScale) {
    addDisplay();
    ui->updateHeight(100000, 20000);
    EXPECT_NEAR(window->descendant("heightBar.rocketIcon")->y(), 517 - 460 * 20000.0 / 60000.0, 1e-9);
}

TEST_F(UIComponentTest, HitPointBarIsFullOnAddThenOnePixelWithoutHitPointsAndLockedWhileSwitching) {
    addDisplay();
    const auto bar = ui->hpBar();
    ASSERT_EQ(bar->parent(), window->descendant("hpPanel.barHolder").get());
    EXPECT_DOUBLE_EQ(bar->height(), 150);
    EXPECT_TRUE(bar->visible());

    ui->lockHP = true;
    ui->updateRocketHealth();
    EXPECT_DOUBLE_EQ(bar->height(), 150);

    ui->lockHP = false;
    ui->updateRocketHealth();
    EXPECT_DOUBLE_EQ(bar->height(), 1);
    EXPECT_DOUBLE_EQ(bar->getBounds(*bar->parent()).bottom(), 0);
}

TEST_F(UIComponentTest, RemovalTakesEverythingOffTheWindow) {
    addDisplay();
    const auto bar = ui->hpBar();
    game->destroy();
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(ui->gameWindow, nullptr);
}

TEST(UIComponentTimeTest, TimerTextIsMinutesAndTwoDigitSeconds) {
    const struct {
        std::int32_t ticks;
        const char* text;
    } cases[] = {{0, "0:00"}, {1799, "0:59"}, {1800, "1:00"}, {2100, "1:10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIComponent::formatTime(c.ticks), c.text) << c.ticks;
    }
}

}  // namespace
}  // namespace velmorra
