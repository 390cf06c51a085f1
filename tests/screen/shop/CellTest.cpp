/*
 * Checks one shop cell from the tap to its effects: the codes it reports, the money, the installed
 * part and the price digits. A test takes a part from PartsManager, sets the balance, makes the
 * cell with cellFor() and taps its background. The balance and the parts are shared state that
 * stays from one cell to the next within a test, so each case sets what it needs before the tap.
 */
#include "screen/shop/Cell.h"

#include <gtest/gtest.h>

#include <vector>

#include "engineItems/Conctructor.h"
#include "info/RocketInfo.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {
namespace {

/// A fresh profile on the game's art, with a cell that records what it reports.
class CellTest : public testing::Test {
  protected:
    CellTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        RocketInfo::info();
    }

    std::shared_ptr<BasePart> part(const char* type, std::size_t index) {
        return PartsManager::instance()->getPartsList(type).at(index);
    }
    std::shared_ptr<Cell> cellFor(const std::shared_ptr<BasePart>& item) {
        // The callback writes to the fixture's own list, in the order of the calls, so a cell must
        // not report after the fixture is gone.
        auto cell = Cell::create(item, [this](int code) { reports.push_back(code); });
        EXPECT_TRUE(cell);
        return cell;
    }
    static void tap(const Cell& cell) {
        platform::TouchEvent click(platform::TouchEvent::CLICK, true, 0, true, {}, {});
        cell.bg()->dispatchEvent(click);
    }
    static double balance() { return Zylo::playerInfo()->statictic->upgradeResuorse->getValue(); }
    static void setBalance(double money) {
        auto& stat = *Zylo::playerInfo()->statictic->upgradeResuorse;
        // setValue() adds to the stat, so the difference is passed: with 30 held and 100 wanted it
        // adds 70. Passing the wanted sum itself would give 130.
        stat.setValue(money - stat.getValue());
    }
    static double stat(const char* name) {
        return Zylo::playerInfo()->statictic->getStatByName(name)->getValue();
    }
    // Place 0 is the units. Frames count from 1 and the digit 0 is on frame 1, hence the
    // subtraction.
    static int digit(const Cell& cell, int place) {
        return cell.bg()
                   ->descendant<platform::MovieClip>("cost.moneyC.ms" + std::to_string(place))
                   ->currentFrame() -
               1;
    }

    platform::Run run;
    std::vector<int> reports;
};

TEST_F(CellTest, PurchasesReportInOrderAndInstallAtOnce) {
    // Whole lists are compared, so the order counts as well as the codes. Heads report a slot
    // check before the money and again after the rocket, boosters report the upgrade first, and
    // the other two types go straight to the money.
    const struct {
        const char* type;
        std::size_t index;
        std::vector<int> codes;
    } cases[] = {
        {"head",
         1,
         {Cell::SLOTS_CHECK, Cell::MONEY, Cell::ROCKET, Cell::SLOTS_CHECK, Cell::STATS, Cell::SLOTS}},
        {"boosters", 1, {Cell::UPGR, Cell::MONEY, Cell::ROCKET, Cell::STATS, Cell::SLOTS}},
        {"body", 1, {Cell::MONEY, Cell::ROCKET, Cell::STATS, Cell::SLOTS}},
        {"engines", 2, {Cell::MONEY, Cell::ROCKET, Cell::STATS, Cell::SLOTS}},
    };
    for (const auto& c : cases) {
        reports.clear();
        auto item = part(c.type, c.index);
        setBalance(item->price());
        auto cell = cellFor(item);
        // Read before the tap, since the purchase also installs the part and the cell would no
        // longer be one that buys.
        ASSERT_EQ(cell->action(), Cell::Action::Buy) << c.type;
        tap(*cell);
        EXPECT_EQ(reports, c.codes) << c.type;
        // A balance exactly equal to the price buys the part and leaves nothing.
        EXPECT_EQ(balance(), 0) << c.type;
        EXPECT_TRUE(item->bought) << c.type;
        EXPECT_TRUE(PartsManager::instance()->isInstalled(*item)) << c.type;
    }
    EXPECT_EQ(stat("st_heads"), 1);
    EXPECT_EQ(stat("st_boosters"), 1);
    // The total is the sum of the four prices paid in the rows above, 30000 in all.
    EXPECT_EQ(stat("st_moneySpent"), 5000 + 5000 + 5000 + 15000);
    // Buying boosters opens the hidden booster upgrade's key.
    EXPECT_FALSE(RocketInfo::info().unlocks->isLocked("unl_upBoost"));
}

TEST_F(CellTest, TooLittleMoneyChangesNothing) {
    auto item = part("head", 7);
    // One short of the price, the nearest balance that must still be refused.
    setBalance(item->price() - 1);
    auto cell = cellFor(item);
    tap(*cell);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(balance(), item->price() - 1);
    EXPECT_FALSE(item->bought);
    EXPECT_FALSE(PartsManager::instance()->isInstalled(*item));
}

TEST_F(CellTest, InstalledPartUninstallsToTheDefault) {
    auto item = part("head", 1);
    // Marked as bought and installed by hand, so no purchase is reported and the list holds only
    // what the uninstall sends.
    item->bought = true;
    PartsManager::instance()->install(item);
    auto cell = cellFor(item);
    ASSERT_EQ(cell->action(), Cell::Action::Uninstall);
    EXPECT_EQ(cell->bg()->child<platform::MovieClip>("installed")->currentFrameLabel(), "is_on");
    EXPECT_FALSE(cell->bg()->getChildByName("cost")->visible());
    tap(*cell);
    // There is no money code: taking a part off is not a sale.
    EXPECT_EQ((std::vector<int>{Cell::ROCKET, Cell::STATS, Cell::SLOTS}), reports);
    EXPECT_EQ(PartsManager::instance()->head(), part("head", 0));

    // The default part is its own default: taking it off leaves it on.
    reports.clear();
    auto basic = cellFor(part("head", 0));
    tap(*basic);
    EXPECT_EQ(PartsManager::instance()->head(), part("head", 0));
    // The tap still runs through to its last report, although the head stays the same.
    EXPECT_EQ(reports.back(), Cell::SLOTS);
}

TEST_F(CellTest, PriceShowsItsFiveLowestDigits) {
    auto cell = cellFor(part("head", 1));
    const struct {
        std::int32_t price;
        int digits[5];  // units first
    } cases[] = {{2, {2, 0, 0, 0, 0}}, {5000, {0, 0, 0, 5, 0}}, {123456, {6, 5, 4, 3, 2}}};
    // For 123456 the five places show 6, 5, 4, 3 and 2 from the units up, and the leading 1 has no
    // place. Shorter prices fill the rest with zeros.
    for (const auto& c : cases) {
        cell->showMoneyCe(c.price);
        for (int place = 0; place < Cell::kPriceDigits; ++place) {
            EXPECT_EQ(digit(*cell, place), c.digits[place]) << c.price << " place " << place;
        }
    }
}

TEST_F(CellTest, DestroyedCellLeavesItsParentAndTakesNoTaps) {
    auto item = part("head", 1);
    // More than enough money, so that a tap that still got through would buy the part and be
    // noticed.
    setBalance(1000000);
    auto cell = cellFor(item);
    auto parent = std::make_shared<platform::MovieClip>();
    parent->addChild(cell->bg());
    // Holds the clip past destroy(), so that it can still be looked at and clicked.
    auto clip = cell->bg();
    cell->destroy();
    EXPECT_EQ(clip->parent(), nullptr);
    platform::TouchEvent click(platform::TouchEvent::CLICK, true, 0, true, {}, {});
    clip->dispatchEvent(click);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(item->bought);
}

}  // namespace
}  // namespace velmorra
