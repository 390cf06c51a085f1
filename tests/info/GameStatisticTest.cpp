/*
 * Feeds readings to GameStatistic through sendVar and checks what they leave in its stats: money
 * for height and time, best heights and the record. Statistics sends and reads them on a launched
 * profile; RecordInFlight adds a display and a "game" entity, so that the record message and line
 * can be seen too. A flight starts with reset, since earnings and height build up from one reading
 * to the next.
 */
#include "info/GameStatistic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ShowLinesComponent.h"
#include "info/ProfileFixture.h"
#include "info/checkpoints/HeightMoneyFactor.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {
namespace {

class Statistics : public ProfileFixture {
  protected:
    double value(const char* name) { return stats().getStatByName(name)->getValue(); }
    void climb(std::initializer_list<double> feet) {
        for (double h : feet) {
            stats().sendVar(GameStatistic::HEIGHT, h);
        }
    }
};

TEST_F(Statistics, OnlyNewFeetOfTheFlightsBestEarn) {
    stats().reset();
    // The 2000 earns 5, the 1500 lies below the best and earns nothing, and the 2500 pays only for
    // its 500 new feet, 1.25. The rise from -50 to 0 earns nothing either.
    climb({-50, 0, 2000, 1500, 2500});
    // Money factor 1 from the money upgrade, height factor 1: 2500 ft at 0.0025.
    EXPECT_DOUBLE_EQ(value("st_fMoneyForHeight"), 6.25);
    EXPECT_EQ(value("st_flHeight"), 2500);
}

TEST_F(Statistics, HeightMoneyTakesTheMoneyStatAndTheCheckpointFactor) {
    // writeSave ends the running launch, so launch must follow before stats is used again; the new
    // profile then reads the saved level 2 as a money stat of 1.2.
    writeSave(R"({"up_money": 2})");
    launch();
    stats().reset();
    HeightMoneyFactor::instance().value = 2;
    climb({1000});
    EXPECT_DOUBLE_EQ(value("st_fMoneyForHeight"), 6) << "1000 ft x 1.2 x 0.0025 x 2";
}

TEST_F(Statistics, EachSecondOfFlightEarnsTheMoneyStat) {
    stats().reset();
    // Thirty ticks of 1 make one second, which at a money stat of 1 earns 1 in total.
    for (int tick = 0; tick < 30; ++tick) {
        stats().sendVar(GameStatistic::TIME, 1);
    }
    EXPECT_DOUBLE_EQ(value("st_fMoneyForTime"), 1);
}

TEST_F(Statistics, WithoutAMoneyTotalTimeEarnsNothingAndHeightCountsOnce) {
    GameStatistic bare;  // no profile's parts in reach
    bare.reset();
    bare.sendVar(GameStatistic::TIME, 30);
    bare.sendVar(GameStatistic::HEIGHT, 400);
    EXPECT_EQ(bare._moneyForTime->getValue(), 0);
    EXPECT_DOUBLE_EQ(bare._moneyForHeight->getValue(), 1);
}

/// A flight's "game" with the display and the world's height lines, on the game's art.
class RecordInFlight : public Statistics {
  protected:
    RecordInFlight() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        window = std::make_shared<platform::MovieClip>();
        auto layer = std::make_shared<platform::Sprite>();
        layer->setName("gameLayer");
        window->addChild(layer);
        messages = std::make_shared<platform::Sprite>();
        messages->setName("layerMessages");
        layer->addChild(messages);
    }
    /// Builds "game" as a flight does; its lines read the best height at that moment.
    void startFlight() {
        // The entity registry outlives a flight, so the old "game" goes before the name is taken
        // again; on the first call there is none.
        if (game) {
            platform::EntityRegistry::instance().destroy("game");
        }
        stats().reset();
        lines = std::make_shared<ShowLinesComponent>();
        game = platform::Entity::create();
        game->addComponent(std::make_shared<UIComponent>(window), "ui");
        game->addComponent(lines, "lines");
        game->initialize("game");
    }
    int recordMessages() const { return countClips(*messages, "NewRecordMov"); }
    // Searches the whole tree below parent, and looks inside a matching clip too, so nested
    // matches count separately. A clip without a definition never matches, but its children are
    // still searched.
    static int countClips(const platform::DisplayObjectContainer& parent, std::string_view symbol) {
        int found = 0;
        for (std::size_t i = 0; i < parent.numChildren(); ++i) {
            const auto child = parent.getChildAt(i);
            const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
            found += clip && clip->definition() && clip->definition()->name == symbol ? 1 : 0;
            if (const auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                found += countClips(*inner, symbol);
            }
        }
        return found;
    }

    std::shared_ptr<platform::MovieClip> window;
    std::shared_ptr<platform::Sprite> messages;
    std::shared_ptr<platform::Entity> game;
    std::shared_ptr<ShowLinesComponent> lines;
};

TEST_F(RecordInFlight, TheRecordIsShownOncePerFlightAboveABestAboveZero) {
    startFlight();
    climb({500, 900});
    EXPECT_EQ(recordMessages(), 0) << "the first flight ever has no record to break";

    startFlight();
    ASSERT_TRUE(lines->recordLine()->visible()) << "the line stands at the best of 900 ft";
    climb({800, 900});
    EXPECT_EQ(recordMessages(), 0) << "equalling the best is no record";
    // 950 breaks the record of 900 and 1200 raises it again without a second message. The layer is
    // shared by both flights, so the count covers them together.
    climb({950, 1200});
    EXPECT_EQ(recordMessages(), 1);
    EXPECT_FALSE(lines->recordLine()->visible()) << "the old record's line is gone";

    stats().reset();
    EXPECT_EQ(value("st_fRecord"), 1200);
}

TEST_F(Statistics, AceHeightRisesOnlyBeforeTheFlightsFirstHit) {
    stats().reset();
    climb({300});
    // The hit freezes st_aceH at 300 while st_goodwH goes on to 900; reset lifts that, so the 1000
    // counts again.
    stats().sendVar(GameStatistic::HIT, 1);
    climb({900});
    EXPECT_EQ(value("st_aceH"), 300);
    EXPECT_EQ(value("st_goodwH"), 900);
    stats().reset();
    climb({1000});
    EXPECT_EQ(value("st_aceH"), 1000);
}

TEST_F(Statistics, ResetClearsTheFlightAndKeepsTheRecords) {
    giveMoney(300);
    stats().sendVar(GameStatistic::DAY, 1);
    climb({700});
    stats().sendVar(GameStatistic::MONEY_FOR_ACH, 50);
    stats().setRealtime(77);
    stats().reset();
    // Still 300: what the climb and MONEY_FOR_ACH earned is kept apart from this total, and reset
    // clears it without adding it.
    EXPECT_EQ(stats().upgradeResuorse->getValue(), 300);
    EXPECT_EQ(value("st_maxH"), 700);
    EXPECT_EQ(value("st_day"), 1);
    for (const char* earned : {"st_fMoneyForTime", "st_fMoneyForHeight", "st_fForCheckpoints",
                               "st_fmoneyForAch", "st_moneyForPick", "st_moneyMisc", "st_flHeight"}) {
        EXPECT_EQ(value(earned), 0) << earned;
    }
    EXPECT_EQ(stats().realtime(), 0);
}

TEST_F(Statistics, FlightTicksComeBackExactly) {
    // Includes the largest signed 32-bit value and a negative one, so a store that dropped low
    // bits or the sign would show.
    for (std::int32_t ticks : {0, 1, 29, 30, 123456, 2147483647, -1}) {
        stats().setRealtime(ticks);
        EXPECT_EQ(stats().realtime(), ticks);
    }
}

}  // namespace
}  // namespace velmorra
