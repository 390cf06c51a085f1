/*
 * Checks how a height becomes a segment number, how that number becomes a table of chances, and
 * how a fraction picks one entry from such a table. The stage set on the shared Level decides both
 * the height formula and which segments getPart can build, so it has to be set before asking.
 * Parts come back as pointers, and comparing them shows whether two numbers were served by the
 * same table.
 */
#include "game/Level.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Run.h"

namespace velmorra {
namespace {

class LevelTest : public ::testing::Test {
  protected:
    // Level is one shared instance, so a stage left by an earlier test would otherwise carry over
    // into the next one.
    void SetUp() override { level.setLevel(Level::SKY); }

    // Returns the value of the first entry with this key, or 0 when there is none, so expecting a
    // nonzero chance also proves that the key is present.
    std::int32_t chance(const LevelPartData::Table& table, const std::string& key) const {
        for (const auto& [name, value] : table) {
            if (name == key) {
                return value;
            }
        }
        return 0;
    }

    platform::Run run;
    Level& level = Level::instance();
};

TEST_F(LevelTest, SegmentNumbersPerStage) {
    const struct {
        const char* stage;
        double height;
        std::int32_t segment;
        std::int32_t decor;
    } cases[] = {
        {Level::SKY, 0, 0, 0},           {Level::SKY, 599, 0, 0},          {Level::SKY, 600, 1, 1},
        {Level::SKY, 60000, 100, 100},   {Level::SPACE, 58601, 100, 129},  {Level::SPACE, 58600, 99, 129},
        {Level::SPACE, 61400, 101, 130}, {Level::SPACE, 200000, 200, 200}, {Level::MARS, 150, 201, 201},
        {Level::MARS, 0, 200, 200},
    };
    // The space rows fit 100 + (height - 60000) / 1400 cut toward zero: 58601 gives -0.999 and
    // stays at 100, while 58600 gives exactly -1 and drops to 99. Their decor fits 100 + height /
    // 2000, so 61400 gives 130.
    for (const auto& c : cases) {
        level.setLevel(c.stage);
        EXPECT_EQ(level.segmentAt(c.height), c.segment) << c.stage << " " << c.height;
        EXPECT_EQ(level.decorSegmentAt(c.height), c.decor) << c.stage << " " << c.height;
    }
}

TEST_F(LevelTest, UndefinedNumbersUseTheNearestLowerSegmentOfTheStage) {
    const auto ground = level.getPart(0);
    // -4 lies below the lowest defined segment, so there is nothing lower to fall back to and
    // segment 0 answers for it too.
    for (std::int32_t n : {1, 2, 3, -4}) {
        EXPECT_EQ(level.getPart(n), ground) << n;
    }
    EXPECT_TRUE(ground->obstacles.empty());
    EXPECT_TRUE(ground->bonuses.empty());
    EXPECT_TRUE(ground->decorFar.empty());

    const auto high = level.getPart(57);
    EXPECT_EQ(level.getPart(53), high);
    EXPECT_EQ(high->obstacles,
              (LevelPartData::Table{{"obs.NLO1Img", 10}, {"obs.NLO2Img", 10}, {"obs.Sputnik1Img", 15}}));
    EXPECT_EQ(high->decorFar.size(), 3U);
    EXPECT_TRUE(high->decorNear.empty());
    EXPECT_EQ(high->obstaclesNum, 1);
    EXPECT_EQ(high->bonusesNum, 2);
}

TEST_F(LevelTest, TheCacheServesNumbersOutsideTheCurrentStage) {
    const auto sky94 = level.getPart(94);
    // The fallback must not stick to the number asked for: 100 yields the table of 94 here, yet
    // its own table once space has been entered.
    EXPECT_EQ(level.getPart(100), sky94);  // the first climb: space not visited yet

    level.setLevel(Level::SPACE);
    const auto space100 = level.getPart(100);
    EXPECT_NE(space100, sky94);
    EXPECT_EQ(chance(space100->obstacles, "obs.Station1Img"), 5);
    EXPECT_EQ(level.getPart(99), sky94);
    EXPECT_EQ(level.getPart(200), level.getPart(190));
    EXPECT_EQ(chance(level.getPart(146)->obstacles, "obs.NLOImg"), 3);

    level.setLevel(Level::SKY);
    EXPECT_EQ(level.getPart(100), space100);  // back from space

    level.setLevel(Level::MARS);
    const auto mars = level.getPart(250);
    EXPECT_EQ(level.getPart(200), mars);
    EXPECT_TRUE(mars->obstacles.empty());
    EXPECT_EQ(chance(mars->bonuses, "bns.BMoneyImg"), 12);
    EXPECT_EQ(chance(mars->decorFar, "lib.dec.Mf4Img"), 10);
}

TEST_F(LevelTest, ClearingBuildsNewTablesAndKeepsTheStage) {
    level.setLevel(Level::SPACE);
    const auto before = level.getPart(115);
    level.clear();
    EXPECT_EQ(level.level(), Level::SPACE);
    const auto after = level.getPart(115);
    EXPECT_NE(after, before);
    // clear() empties the old part in place, so a holder of the earlier pointer sees no obstacles,
    // while the rebuilt part has them again.
    EXPECT_TRUE(before->obstacles.empty());
    EXPECT_EQ(chance(after->obstacles, "obs.Sputnik2Img"), 10);
}

TEST_F(LevelTest, ChancesAddUpToAtMostOneHundred) {
    EXPECT_EQ(Level::definedSegments(Level::SKY),
              (std::vector<std::int32_t>{0, 4, 10, 15, 20, 26, 33, 40, 46, 53, 60, 67, 73, 80, 87, 94}));
    EXPECT_EQ(Level::definedSegments(Level::SPACE),
              (std::vector<std::int32_t>{100, 115, 118, 121, 146, 153, 156, 170, 176, 182, 190}));
    EXPECT_EQ(Level::definedSegments(Level::MARS), std::vector<std::int32_t>{200});
    for (const char* stage : {Level::SKY, Level::SPACE, Level::MARS}) {
        for (std::int32_t n : Level::definedSegments(stage)) {
            const auto part = Level::buildPart(n);
            for (const char* table : {"decorFar", "decorNear", "decorFront", "obstacles", "bonuses"}) {
                std::int32_t sum = 0;
                for (const auto& entry : *part->table(table)) {
                    sum += entry.second;
                }
                // A draw walks the running sum of a table, so entries past a sum of 100 would be
                // out of reach of a fraction below 1.
                EXPECT_LE(sum, 100) << n << " " << table;
            }
        }
    }
    EXPECT_EQ(Level::buildPart(94)->obstacles.size(), 5U);
    EXPECT_EQ(Level::buildPart(4)->bonuses,
              (LevelPartData::Table{{"bns.SMoneyImg", 20}, {"bns.SFuelImg", 7}, {"bns.RepairImg", 2}}));
}

TEST_F(LevelTest, ADrawPicksTheEntryItsFractionFallsIn) {
    const LevelPartData::Table table{{"a", 3}, {"b", 5}, {"c", 5}};
    const struct {
        double fraction;
        std::optional<std::string> drawn;
    } cases[] = {
        {0.0, "a"},    {0.0299, "a"}, {0.031, "b"},           {0.0799, "b"},
        {0.0801, "c"}, {0.1299, "c"}, {0.1301, std::nullopt}, {0.999, std::nullopt},
    };
    // The running sums are 3, 8 and 13 percent: 0.031 is past 3 and falls to "b", 0.0801 is past 8
    // and falls to "c", and from 0.1301 on nothing is drawn.
    for (const auto& c : cases) {
        EXPECT_EQ(LevelPartData::draw(table, c.fraction), c.drawn) << c.fraction;
    }
    EXPECT_EQ(LevelPartData::draw({}, 0.0), std::nullopt);
}

}  // namespace
}  // namespace velmorra
