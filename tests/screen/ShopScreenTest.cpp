/*
 * Drives the real hangar shop on the game's art: its tabs, part cells, achievement messages,
 * rocket preview and music. Each test begins with onShow(), and those about leaving pair it with
 * onHide(), because the one shop object is kept and shown again. What has to outlast a visit is
 * held in the shop, as the last tab is, or in SoundManager, as the music is.
 */
#include "screen/ShopScreen.h"

#include <gtest/gtest.h>

#include "engineItems/Conctructor.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "screen/AchPopUps.h"
#include "screen/shop/Cell.h"
#include "support/engine/SoundHandler.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {
namespace {

class ShopScreenTest : public testing::Test {
  protected:
    ShopScreenTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        RocketInfo::info();
        shop = BasicScreen::make<ShopScreen>();
    }
    // The click goes directly to the named child, so neither its place nor anything drawn over it
    // matters.
    void tapChild(const char* name) {
        platform::TouchEvent click(platform::TouchEvent::CLICK, true, 0, true, {}, {});
        shop->window()->getChildByName(name)->dispatchEvent(click);
    }
    int tabArtFrame() const { return shop->window()->child<platform::MovieClip>("hbeb")->currentFrame(); }

    // Declared before the shop, so it is there when the constructor body loads the art and is
    // destroyed after the shop.
    platform::Run run;
    std::shared_ptr<ShopScreen> shop;
};

TEST_F(ShopScreenTest, FirstShowOpensHeadsInRowsOfFour) {
    shop->onShow();
    EXPECT_EQ(shop->lastType(), "head");
    EXPECT_EQ(tabArtFrame(), 1);
    EXPECT_TRUE(shop->window()->getChildByName("headBtnOn")->visible());
    EXPECT_FALSE(shop->window()->getChildByName("bodyBtnOn")->visible());
    const auto& cells = shop->shoppingList();
    ASSERT_EQ(cells.size(), PartsManager::instance()->getPartsList("head").size());
    // The checks below read up to index 5, so a shorter list has to stop the test here.
    ASSERT_GE(cells.size(), 6U);
    EXPECT_DOUBLE_EQ(cells[0]->x(), 86.15);
    EXPECT_DOUBLE_EQ(cells[0]->y(), 517);
    // Index 3 is the last cell of the first row, three steps of 99.05 to the right. Index 5 is 4 +
    // 1, so it stands in the second row, one step in and 122.05 lower.
    EXPECT_DOUBLE_EQ(cells[3]->x(), 86.15 + 3 * 99.05);
    EXPECT_DOUBLE_EQ(cells[5]->x(), 86.15 + 99.05);
    EXPECT_DOUBLE_EQ(cells[5]->y(), 517 + 122.05);
}

TEST_F(ShopScreenTest, LastTabAndItsArtFrameSurviveALeave) {
    shop->onShow();
    tapChild("engines");
    EXPECT_EQ(tabArtFrame(), 3);
    tapChild("fins");
    EXPECT_EQ(shop->lastType(), "fins");
    // The fins tab leaves the art on the frame it finds, here the 3 set by engines. That makes the
    // frame a state of its own: it cannot be worked out from the last tab, and a return must keep
    // both.
    EXPECT_EQ(tabArtFrame(), 3);
    shop->onHide();
    shop->onShow();
    EXPECT_EQ(shop->lastType(), "fins");
    EXPECT_EQ(tabArtFrame(), 3);
    EXPECT_TRUE(shop->window()->getChildByName("finsBtnOn")->visible());
    EXPECT_FALSE(shop->window()->getChildByName("headBtnOn")->visible());
}

TEST_F(ShopScreenTest, AnAchievementReachedWhileTheHangarShowsPopsUpInItsHolder) {
    shop->onShow();
    const auto holder = shop->window()->child<platform::DisplayObjectContainer>("achMessengerHolder");
    ASSERT_TRUE(holder);
    RocketInfo::statistic().maxHeight->setValue(1000);
    EXPECT_EQ(popUpsIn(*holder).size(), 1u);
    // Left, the hangar takes its messages away; one reached elsewhere shows in no hangar.
    shop->onHide();
    EXPECT_EQ(holder->numChildren(), 0u);
    // The holder is still alive through the local pointer, so it can be seen to stay empty while
    // the shop is hidden.
    RocketInfo::statistic().maxHeight->setValue(100000);
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST_F(ShopScreenTest, PreviewStandsOnItsLineAndStatsStayHidden) {
    shop->onShow();
    auto panel = shop->window()->child<platform::DisplayObjectContainer>("rocketWindow");
    ASSERT_TRUE(panel);
    // Bottom to top: the panel's background, the preview's holder, the stats.
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildAt(1));
    ASSERT_TRUE(holder);
    auto rocket = holder->getChildByName("rocket");
    ASSERT_TRUE(rocket) << "no preview";
    // Measured in the parent's coordinates, the ones in which the baseline and the centre line are
    // given. The rocket's own origin need not lie on either line.
    const platform::Rect bounds = rocket->getBounds(*rocket->parent());
    EXPECT_NEAR(bounds.y + bounds.height, ShopScreen::kPreviewBaseline, 1e-9);
    EXPECT_NEAR(bounds.x + bounds.width / 2, ShopScreen::kPreviewX, 1e-9);
    EXPECT_FALSE(rocket->mouseEnabled());
    // A report that the stats changed must not bring the stats panel up.
    shop->updateCallback(Cell::STATS);
    EXPECT_FALSE(panel->getChildByName("stats")->visible());
    EXPECT_TRUE(panel->visible());
}

TEST_F(ShopScreenTest, MusicStartsOnceAndGoesOnAcrossAVisitToTheSettings) {
    shop->onShow();
    auto music = SoundManager::instance().getSoundByName("shop");
    ASSERT_TRUE(music);
    shop->onHide();
    shop->onShow();
    // The same handler, not just the same name, shows that the music went on and was not started
    // again.
    EXPECT_EQ(SoundManager::instance().getSoundByName("shop"), music);
    // Leaving for a flight clears the mixer; the next visit starts the music anew.
    shop->onHide();
    SoundManager::instance().clear();
    shop->onShow();
    EXPECT_NE(SoundManager::instance().getSoundByName("shop"), music);
}

}  // namespace
}  // namespace velmorra
