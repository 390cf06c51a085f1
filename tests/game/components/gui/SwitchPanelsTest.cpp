/*
 * Checks the two panel switches tick by tick: a component added to the "game" entity slides its
 * panel away, changes it at the turn, slides it back and then removes itself.
 */
#include <gtest/gtest.h>

#include "game/components/gui/FlightWindowFixture.h"
#include "game/components/gui/SwitchHPBarComponent.h"
#include "game/components/gui/SwitchHeightDisplayComponent.h"

namespace velmorra {
namespace {

using SwitchPanelsTest = FlightWindowFixture;

TEST_F(SwitchPanelsTest, HeightPanelSlidesOutFiftyOnePixelsSwitchesAndComesBack) {
    addDisplay();
    heightBar->setX(429);
    game->addComponent(std::make_shared<SwitchHeightDisplayComponent>(), "switchDiplay");
    FlightStage::set(FlightStage::SPACE);
    // One pixel a tick: 429 + 51 = 480, where the display changes to the "space" frame.
    tick(51);
    EXPECT_DOUBLE_EQ(heightBar->x(), 480);
    EXPECT_EQ(digit("heightBar.heightDisplay")->currentFrame(), 2);

    // One pixel short of home, the component must still be there; the next tick ends the slide and
    // removes it.
    tick(50);
    EXPECT_TRUE(game->hasComponent("switchDiplay"));
    tick(1);
    EXPECT_DOUBLE_EQ(heightBar->x(), 429);
    EXPECT_FALSE(game->hasComponent("switchDiplay"));
}

TEST_F(SwitchPanelsTest, HitPointPanelUnlocksTheBarAtTheTurnAndReturnsInFifteenTicks) {
    addDisplay();
    hpPanel->setX(10);
    ui->lockHP = true;
    game->addComponent(std::make_shared<SwitchHPBarComponent>(), "switchHP");
    tick(14);  // 14 steps of 4 px: not yet at -50
    EXPECT_DOUBLE_EQ(hpPanel->x(), 10 - 56);
    EXPECT_TRUE(ui->lockHP);
    // The fifteenth step makes 60 px, 10 - 60 = -50. The lock opens at that turn and the bar is
    // redrawn there.
    tick(1);
    EXPECT_DOUBLE_EQ(hpPanel->x(), -50);
    EXPECT_FALSE(ui->lockHP);
    EXPECT_DOUBLE_EQ(ui->hpBar()->height(), 1);  // refreshed: no rocket, no hit points

    tick(15);
    EXPECT_DOUBLE_EQ(hpPanel->x(), 10);
    EXPECT_FALSE(game->hasComponent("switchHP"));
}

}  // namespace
}  // namespace velmorra
