/*
 * Checks how rocket parts are installed, removed and stored, and how their stats add up.
 * Installing a part adds its stats to running totals that also hold the upgrades' values, and
 * removing it takes them off again; getStat() reads a raw total while getStatValue() turns it into
 * a derived number. The storage tests call profile().save() and then launch() to carry a change
 * into the next profile, and fetch parts() afresh afterwards.
 */
#include "info/parts/PartsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "info/ProfileFixture.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartTypes.h"
#include "info/upgrades/XMLUpgrade.h"
#include "platform/core/Random.h"
#include "upg_ach_game/player/UpgradeManager.h"

namespace velmorra {
namespace {

using Parts = ProfileFixture;

TEST_F(Parts, NewPlayerFlysTheDefaultRocketAndOwnsOnlyIt) {
    PartsManager& manager = parts();
    EXPECT_EQ(manager.head()->id(), "pt_head0");
    EXPECT_EQ(manager.body()->id(), "pt_body0");
    EXPECT_EQ(manager.fins()->id(), "pt_fins0");
    EXPECT_EQ(manager.engines()->id(), "pt_engines0");
    EXPECT_EQ(manager.boosters()->id(), "pt_boosters0");
    EXPECT_TRUE(manager.misc().empty());
    // Five of the six types have a default part that a new player owns; misc has none.
    int owned = 0;
    for (const char* type : {"head", "body", "engines", "fins", "boosters", "misc"}) {
        for (const auto& item : manager.getPartsList(type)) {
            owned += item->bought ? 1 : 0;
            if (!item->isDefault()) {
                EXPECT_EQ(stored(item->id()), Value(false)) << item->id();
            }
        }
    }
    EXPECT_EQ(owned, 5);
    // The default head is in place although no id is stored for it.
    EXPECT_EQ(stored("inst_head"), Value(""));

    // Parts, the fixed gather power and the upgrades' level-0 values.
    EXPECT_EQ(manager.getStat(PartStats::POWER), 150);
    EXPECT_EQ(manager.getStatValue(PartStats::WEIGHT), 10700);
    EXPECT_EQ(manager.getStat(PartStats::MAX_SLOTS), 2);
    EXPECT_EQ(manager.getStat(PartStats::GATHER_POWER), 5);
    EXPECT_EQ(manager.getStat(PartStats::MONEY), 1);
    EXPECT_EQ(manager.getStat(PartStats::FUEL_COST), 10);
    EXPECT_EQ(manager.getStat(PartStats::AIR_RESIST), 0);
    EXPECT_EQ(manager.getStat(PartStats::ARMOR), 5);
    EXPECT_EQ(manager.getStat(PartStats::SHOCK_RESIST), 10);
    // The second argument is what an absent stat gives. With -1 there, a result of 1 proves a real
    // total.
    EXPECT_EQ(manager.getStat(PartStats::WEIGHT_MOD, -1), 1);
    EXPECT_EQ(manager.getStat(PartStats::BOOSTER_MOD, -1), 1);
    EXPECT_EQ(manager.getStat(PartStats::SOLAR, -1), -1) << "level 0 of the solar panels gives nothing";
}

TEST_F(Parts, DerivedValuesFollowTheirFormulas) {
    struct Case {
        const char* stat;
        double total;
        double defaultValue;
        double expected;
    };
    // air_resist climbs from its default by less than 0.028, as t / (100 + t) nears 1: 48 gives
    // about 0.9711. fuel_cost is 100 / (100 + t), so a negative total raises it: -35 gives about
    // 1.538. discount and refueling take t percent off or add it on, and the last two come back
    // unchanged.
    const Case cases[] = {
        {"air_resist", 48, 0.962, 0.962 + 0.028 * 48 / 148},
        {"air_resist", 0, 0.962, 0.962},
        {"fuel_cost", 10, 1, 100.0 / 110},
        {"fuel_cost", -35, 1, 100.0 / 65},
        {"fuel_cost", 0, 1, 1},
        {"discount", 10, 1, 0.9},
        {"refueling", 20, 1, 1.2},
        {"b_power", 100, 0, 100},
        {"radar", 250, 0, 250},
    };
    for (const Case& c : cases) {
        PartsManager manager(nullptr, "<data/>");
        manager.addStat(c.stat, c.total);
        EXPECT_NEAR(manager.getStatValue(c.stat, c.defaultValue), c.expected, 1e-12)
            << c.stat << " " << c.total;
    }
    PartsManager weighted(nullptr, "<data/>");
    weighted.addStat("weight", 10000);
    EXPECT_EQ(weighted.getStatValue("weight"), 10000);
    // weight also reads a second total: 10000 * 0.95 = 9500, while without weight_mod it stays
    // 10000.
    weighted.addStat("weight_mod", 0.95);
    EXPECT_EQ(weighted.getStatValue("weight"), 9500);
    weighted.addStat("x", 0);
    EXPECT_EQ(weighted.getStat("x", -1), -1) << "a total of 0 reads as absent";
}

TEST_F(Parts, DiscountScalesPricesTowardZero) {
    // A discount of 5 leaves 95 percent: 5000 becomes 4750. Fractions are cut off, not rounded, so
    // 2 * 0.95 = 1.9 costs 1.
    parts().addStat(PartStats::DISCOUNT, 5);
    EXPECT_EQ(part("head", "pt_head1")->price(), 4750);
    EXPECT_EQ(part("misc", "pt_miscpushEngine")->price(), 1);
    EXPECT_EQ(part("misc", "pt_miscpushEngine")->shopImageName(), "assets.Misc_pushEngine");
    EXPECT_EQ(part("fins", "pt_fins0")->shopImageName(), "assets.BodyFins_0_0");
    EXPECT_EQ(part("engines", "pt_engines3_1")->shopImageName(), "assets.Engines_3_1_0");
}

TEST_F(Parts, UninstallGivesWayToTheDefault) {
    PartsManager& manager = parts();
    const auto mark3 = part("head", "pt_head3");
    EXPECT_FALSE(manager.uninstall(mark3)) << "not installed";
    // Installing replaces the head in place, so armour goes from 5 to 7 and returns to 5 with the
    // default.
    manager.install(mark3);
    EXPECT_EQ(manager.getStat(PartStats::ARMOR), 7);
    EXPECT_TRUE(manager.uninstall(mark3));
    EXPECT_EQ(manager.head()->id(), "pt_head0");
    EXPECT_EQ(manager.getStat(PartStats::ARMOR), 5);
    // Removing the default itself succeeds too, but it comes straight back, so the rocket keeps a
    // head.
    EXPECT_TRUE(manager.uninstall(manager.head()));
    EXPECT_EQ(manager.head()->id(), "pt_head0");
}

TEST_F(Parts, RemovingAPartSubtractsExactlyWhatItGave) {
    // The upgrade gives 10, the Mk-III engine -30 and the Mk-I body -15.
    PartsManager& manager = parts();
    manager.install(part("engines", "pt_engines3"));
    manager.install(part("body", "pt_body1"));
    EXPECT_EQ(manager.getStat(PartStats::FUEL_COST), -35);
    manager.uninstall(part("body", "pt_body1"));
    EXPECT_EQ(manager.getStat(PartStats::FUEL_COST), -20);
    // 100 / (100 - 20) = 1.25.
    EXPECT_DOUBLE_EQ(manager.getStatValue(PartStats::FUEL_COST, 1), 1.25);
    // Mark-I's negative weight factor leaves the upgrade's base behind it.
    manager.install(part("head", "pt_head1"));
    // 1 - 0.05. The comparisons are exact, so a rounding remainder left by adding and subtracting
    // would fail here.
    EXPECT_EQ(manager.getStat(PartStats::WEIGHT_MOD), 0.95);
    manager.installDefault(PartTypes::HEAD);
    EXPECT_EQ(manager.getStat(PartStats::WEIGHT_MOD), 1);
}

TEST_F(Parts, MiscPartsFitTheHeadsSlotsAndTheStoredListEndsWithTheirs) {
    PartsManager& manager = parts();
    const auto power = part("misc", "pt_miscpushEngine");
    EXPECT_TRUE(manager.install(power));
    // The same part can be installed twice, and each copy counts: 200 + 2 * 10000 = 20200 hp.
    EXPECT_TRUE(manager.install(power)) << "slots 0 always fit";
    EXPECT_EQ(manager.getStat(PartStats::HP), 200 + 2 * 10000);
    profile().save();
    manager.uninstall(power);
    EXPECT_EQ(manager.misc().size(), 1U);
    // The list is now shorter than the stored one. This save must blank inst_misc1, or the next
    // launch would read the old id there and install a second copy.
    profile().save();
    EXPECT_EQ(stored("inst_misc0"), Value("pt_miscpushEngine"));
    EXPECT_EQ(stored("inst_misc1"), Value(""));
    launch();
    EXPECT_EQ(parts().misc().size(), 1U);
    parts().uninstallAllMisc();
    profile().save();
    launch();
    EXPECT_TRUE(parts().misc().empty());
    EXPECT_EQ(parts().getStat(PartStats::HP), 200);
}

TEST_F(Parts, AnySeriesOfChangesLeavesTheTotalsAReloadBuilds) {
    // Collects the stats that the parts and upgrades name, plus the gather power, which is fixed
    // and so might be on no list.
    std::set<std::string> names = {PartStats::GATHER_POWER};
    for (const char* type : {"head", "body", "engines", "fins", "boosters", "misc"}) {
        for (const auto& item : parts().getPartsList(type)) {
            for (const auto& [stat, text] : item->getListOfStats()) {
                names.insert(stat);
            }
        }
    }
    for (const auto& upgrade : profile().upgrades->list()) {
        names.insert(std::static_pointer_cast<XMLUpgrade>(upgrade)->stat());
    }
    const std::vector<std::string> types = {"head", "body", "engines", "boosters", "misc"};
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // A fixed seed makes a failing series repeatable. The profile is not reset between seeds,
        // so a later series starts from what the one before it saved.
        platform::Random random(seed);
        giveMoney(1e6);
        for (int step = 0; step < 60; ++step) {
            const auto& list = parts().getPartsList(types[static_cast<std::size_t>(random.integer(0, 4))]);
            const auto& chosen =
                list[static_cast<std::size_t>(random.integer(0, static_cast<int>(list.size()) - 1))];
            // Half the steps install, a quarter uninstall and a quarter buy an upgrade. A refused
            // change is fine, as only the totals are compared.
            switch (random.integer(0, 3)) {
                case 0:
                case 1:
                    parts().install(chosen);
                    break;
                case 2:
                    parts().uninstall(chosen);
                    break;
                default: {
                    const auto& upgrades = profile().upgrades->list();
                    upgrades[static_cast<std::size_t>(
                                 random.integer(0, static_cast<int>(upgrades.size()) - 1))]
                        ->purchase();
                }
            }
        }
        std::map<std::string, double> before;
        for (const auto& name : names) {
            // A total of 0 also reads as -12345, so a stat brought back to 0 matches one that the
            // reload did not add.
            before[name] = parts().getStat(name, -12345);
        }
        profile().save();
        launch();
        for (const auto& name : names) {
            EXPECT_EQ(parts().getStat(name, -12345), before[name]) << name << " seed " << seed;
        }
    }
}

TEST_F(Parts, DamagedInstalledIdsInstallTheDefault) {
    // In turn: a number for an id, a head's id for the body, an unknown engine, a real booster
    // with no record of its purchase, a text for a bought flag, and a misc list with one good id
    // between two bad ones.
    writeSave(R"({"inst_head": 5, "inst_body": "pt_head2", "inst_engines": "pt_engines9",
                  "inst_boosters": "pt_boosters2", "pt_head2": "yes",
                  "inst_misc0": "pt_miscnothing", "inst_misc1": "pt_miscpushEngine", "inst_misc2": 3})");
    launch();
    EXPECT_EQ(parts().head()->id(), "pt_head0");
    EXPECT_EQ(parts().body()->id(), "pt_body0");
    EXPECT_EQ(parts().engines()->id(), "pt_engines0");
    EXPECT_EQ(parts().boosters()->id(), "pt_boosters2") << "a real id installs, bought or not";
    EXPECT_FALSE(part("head", "pt_head2")->bought);
    // The bad entries are skipped without ending the list, and the good one moves up to index 0.
    ASSERT_EQ(parts().misc().size(), 1U);
    EXPECT_EQ(parts().misc()[0]->id(), "pt_miscpushEngine");
}

TEST_F(Parts, AStatReaderGivesWhatALookUpGivesThroughChangesAndLoads) {
    const std::vector<std::string> names = {PartStats::ARMOR, PartStats::FUEL_COST, PartStats::HP,
                                            PartStats::MONEY, PartStats::WEIGHT_MOD};
    // Made once and kept through every change below, the next launch included, so a reader that
    // held on to an old value or an old profile's totals would disagree with the look-up by name.
    std::vector<StatTotals::Reader> readers;
    for (const auto& name : names) {
        readers.emplace_back(name);
    }
    const auto agree = [&](const char* when) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(parts().getStat(readers[k], -1), parts().getStat(names[k], -1)) << names[k] << when;
        }
    };
    agree(" at first");
    parts().install(part("head", "pt_head3"));
    agree(" after an install");
    parts().install(part("engines", "pt_engines3"));
    parts().uninstall(part("head", "pt_head3"));
    agree(" after an uninstall");
    giveMoney(1e6);
    profile().upgrades->list().front()->purchase();
    agree(" after a purchase");
    profile().save();
    launch();
    agree(" in the next profile");
    parts().installDefault(PartTypes::ENGINES);
    agree(" after the default came back");
}

}  // namespace
}  // namespace velmorra
