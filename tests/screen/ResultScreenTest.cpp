/*
 * Checks what a flight pays and how the result panel shows it. The plain tests call static
 * functions of ResultScreen with fixed numbers. The others build a bare clip tree holding the
 * children that the panel finds by name, set the flight's counters in the shared RocketInfo
 * statistic, then construct a panel and call update(). The order matters: the constructor already
 * pays into the balance and resets the counters, while the texts are read after update(). A
 * balance must therefore be noted before the panel exists.
 */
#include "screen/ResultScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MobileVars.h"
#include "engineItems/Conctructor.h"
#include "game/components/forRocket/HPComponent.h"
#include "host/headless/PhoneServices.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/BaseChallenge.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/Entity.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {
namespace {

TEST(ResultScreenNumbersTest, LandingBonusByHitPointsLeft) {
    const struct {
        std::int32_t hp;
        double mod;
    } cases[] = {{100, 2.0}, {88, 1.9}, {50, 1.6}, {25, 1.4}, {23, 1.38}, {15, 1.31}, {0, 1.2}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ResultScreen::modifierFor(c.hp), c.mod) << c.hp;
    }
}

TEST(ResultScreenNumbersTest, DottedNumbersAndFlightTime) {
    // The dot appears only above 1000, and there is just one, before the last three digits,
    // however long the number is.
    EXPECT_EQ(ResultScreen::_addDotToNumber(1000), "1000");
    EXPECT_EQ(ResultScreen::_addDotToNumber(1001), "1.001");
    EXPECT_EQ(ResultScreen::_addDotToNumber(1234567), "1234.567");
    EXPECT_EQ(ResultScreen::_addDotToNumber(0), "0");
    EXPECT_EQ(ResultScreen::formatTime(0), "0:00");
    // The time fits thirty counts to a second: 4530 / 30 = 151 seconds, which is 2 minutes and 31
    // seconds.
    EXPECT_EQ(ResultScreen::formatTime(4530), "2:31");
}

/// A result clip with the panel's texts, and a profile whose flight earned something.
class ResultScreenTest : public testing::Test {
  public:
    ResultScreenTest() {
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        UserData::instance().loadLocal("dravelk2");
        RocketInfo::info();
        clip = make();
        window = make();
        window->setName("window");
        clip->addChild(window);
        // text() and tap() use the child they find without testing it, so a name used by a test
        // has to be added here first.
        for (const char* name : {"timeTxt", "heightTxt", "cargoTxt", "totalTxt", "resuorseTxt1"}) {
            auto text = std::make_shared<platform::TextField>();
            text->setName(name);
            window->addChild(text);
        }
        for (const char* name : {"end", "restartBtn", "fbButton"}) {
            auto button = make();
            button->setName(name);
            window->addChild(button);
        }
        // The bonus line: a clip whose `txt` holds the text `value`.
        auto bonus = make();
        bonus->setName("bonusValue");
        auto txt = make();
        txt->setName("txt");
        auto value = std::make_shared<platform::TextField>();
        value->setName("value");
        txt->addChild(value);
        bonus->addChild(txt);
        window->addChild(bonus);
    }
    static std::shared_ptr<platform::MovieClip> make() {
        return std::make_shared<platform::MovieClip>(std::make_shared<platform::ClipDefinition>(), nullptr);
    }
    std::string text(const char* name) const { return window->child<platform::TextField>(name)->text(); }
    static double balance() { return RocketInfo::statistic().upgradeResuorse->getValue(); }
    // Sends the click straight to the child, with no hit test, so these empty clips need neither
    // size nor place to be tapped.
    void tap(const char* name) const {
        platform::TouchEvent click(platform::TouchEvent::CLICK, true, 0, true, {}, {});
        window->getChildByName(name)->dispatchEvent(click);
    }

    // Declared first, so it exists before the constructor body touches any of the game's shared
    // objects, and it is destroyed after the clips.
    platform::Run run;
    std::shared_ptr<platform::MovieClip> clip;
    std::shared_ptr<platform::MovieClip> window;
};

TEST_F(ResultScreenTest, AFlightThatDidNotLandPaysAsEarnedAndCountsEverythingPaid) {
    GameStatistic& stats = RocketInfo::statistic();
    // The fraction is dropped when the line is paid: 120.7 adds 120, and the three lines make 120
    // + 880 + 55 = 1055.
    stats._moneyForTime->initValue(120.7);
    stats._moneyForHeight->initValue(880);
    stats._moneyMisc->initValue(55);
    stats._maxHeight->initValue(123456);
    stats.setRealtime(4530);
    const double before = balance();

    ResultScreen panel(clip, false);
    EXPECT_DOUBLE_EQ(balance() - before, 120 + 880 + 55);
    EXPECT_DOUBLE_EQ(stats._moneyForTime->getValue(), 0);  // the flight's counters are reset

    panel.update();
    EXPECT_TRUE(window->getChildByName("end")->visible());
    EXPECT_EQ(text("timeTxt"), "2:31");
    // The height is divided by 100 and cut before the dot goes in: 123456 becomes 1234 and is
    // shown as 1.234. The height to share starts from the same 1234, times 34.
    EXPECT_EQ(text("heightTxt"), "1.234ft");
    EXPECT_EQ(text("cargoTxt"), "0%");
    EXPECT_EQ(panel.sharehight, 1234 * 34);
    EXPECT_TRUE(panel.scoreSubmitted());
    EXPECT_EQ(panel.counted(), 1055);
    EXPECT_EQ(text("totalTxt"), "$1.055");
}

// The bonus counted on the total line, int((modifier - 1) x the lines' sum), may fall short of what the
// separately raised amounts pay, or go past it; either way the total ends on exactly what was paid.
TEST_F(ResultScreenTest, ALandingCountsItsBonusUpToExactlyWhatWasPaid) {
    const struct {
        // The hit points left set the modifier by their percentage: 12 of 200 is 6 %, 1.2 + 0.008
        // x 6 = 1.248, cut to 1.24.
        double hpLeft;  // of 200
        double time, height, checkpoints;
        double modifier;
        std::int64_t paid;
        const char* total;
        const char* cargo;
        const char* bonusLine;
    } cases[] = {
        // 1 %: 1000 x 1.2 pays 1200; the bonus counted, int(0.2 x 1000), is one short.
        {2, 1000, 0, 0, 1.2, 1200, "$1.200", "1%", "+20%"},
        // 6 %: 8, 5 and 50 x 1.24 pay 9 + 6 + 62 = 77; the bonus counted, int(0.24 x 63) = 15, is one over.
        {12, 8, 5, 50, 1.24, 77, "$77", "6%", "+24%"},
    };
    GameStatistic& stats = RocketInfo::statistic();
    for (const auto& c : cases) {
        // The panel is handed no rocket, so the hit points reach it through the entity named
        // Rocket and its component named HP. Both names have to stay as they are.
        auto rocket = platform::Entity::create();
        auto hp = std::make_shared<HPComponent>(false);
        rocket->addComponent(hp, "HP");
        rocket->initialize("Rocket");
        hp->init(200, 0, 0, false);
        // Damage is what was lost, not what is left: for 2 of 200 points left it is 198.
        hp->applyTrueDamage(200 - c.hpLeft);
        stats._moneyForTime->initValue(c.time);
        stats._moneyForHeight->initValue(c.height);
        stats._moneyForCheckPoints->initValue(c.checkpoints);
        // The balance carries over from row to row, so only its growth is compared.
        const double before = balance();

        ResultScreen panel(clip, true);
        panel.update();
        EXPECT_DOUBLE_EQ(panel.modifier(), c.modifier) << c.total;
        EXPECT_DOUBLE_EQ(balance() - before, static_cast<double>(c.paid)) << c.total;
        EXPECT_EQ(panel.paid(), c.paid);
        EXPECT_EQ(panel.counted(), c.paid);
        EXPECT_EQ(text("totalTxt"), c.total);
        EXPECT_EQ(text("cargoTxt"), c.cargo);
        EXPECT_EQ(window->descendant<platform::TextField>("bonusValue.txt.value")->text(), c.bonusLine);
        // The next row creates another entity with the same name, so this one has to go first.
        rocket->destroy();
    }
}

TEST_F(ResultScreenTest, AFlightThatEarnedNothingStillShowsItsTotal) {
    ResultScreen panel(clip, false);
    panel.update();
    EXPECT_EQ(text("totalTxt"), "$0");
    EXPECT_EQ(panel.paid(), 0);
}

/// A selected challenge that the flight did not complete.
struct OpenChallenge : BaseChallenge {};

TEST_F(ResultScreenTest, RestartIsOfferedOnlyWhileAChallengeIsSelected) {
    const auto restart = window->getChildByName("restartBtn");
    {
        // The inner block ends this panel before a second one is put on the same clip.
        ResultScreen panel(clip, false);
        panel.update();
        EXPECT_TRUE(window->getChildByName("end")->visible());
        EXPECT_FALSE(restart->visible());
    }
    auto& challenges = *RocketInfo::info().challenges;
    challenges.setSelected(std::make_shared<OpenChallenge>());
    // Starts the button fully transparent, so that the alpha of 1 checked below can only come from
    // the panel.
    restart->setAlpha(0);
    ResultScreen panel(clip, false);
    EXPECT_FALSE(restart->visible()) << "hidden until the end button shows";
    panel.update();
    EXPECT_TRUE(restart->visible());
    EXPECT_DOUBLE_EQ(restart->alpha(), 1);
    // The selection is kept in the shared RocketInfo and not in the panel, so the test takes it
    // back.
    challenges.setSelected(nullptr);
}

TEST_F(ResultScreenTest, APanelSharesItsHeightOnce) {
    // Set up before the panel is made, and declared before it, so the phone's services outlast the
    // panel that shares through them.
    host::PhoneServices phone;
    phone.install(platform::Device::current());
    MobileVars::init();
    RocketInfo::statistic()._maxHeight->initValue(50000);
    ResultScreen panel(clip, false);
    panel.update();
    tap("fbButton");
    tap("fbButton");
    const auto& calls = platform::Run::current().single<platform::ServiceLog>().calls();
    const auto feeds = std::ranges::count_if(
        calls, [](const std::string& call) { return call.starts_with("social.feed "); });
    EXPECT_EQ(feeds, 1);
    const auto feed =
        std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("social.feed "); });
    // Guards the dereference below: without a feed call the iterator would be the end.
    ASSERT_NE(feed, calls.end());
    // The number comes from the height set above: 50000 / 100 = 500, and 500 x 34 = 17000, written
    // here without a dot.
    EXPECT_NE(feed->find("I just flew 17000 kft. in Brumwel's Velmorra game. My new best record!"),
              std::string::npos);
}

}  // namespace
}  // namespace velmorra
