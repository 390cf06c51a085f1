#include "screen/MenuState.h"

#include <gtest/gtest.h>

#include "HeadlessGameFixture.h"

namespace velmorra {
namespace {

class MenuStateTest : public HeadlessGameFixture {
  protected:
    void SetUp() override { startGame({}); }
};

// A play script can check any statistic and any raw stat total, not only the shop's. A new player at the
// menu has launched, gathered and been hit by nothing, and has the basic parts installed.
TEST_F(MenuStateTest, TheStateHoldsEveryStatisticAndEveryRawStatTotal) {
    const auto state = host->state();
    const auto& stats = state.at("stats");
    const struct {
        const char* name;
        double value;
    } statistics[] = {{"st_day", 0}, {"st_totalG", 0}, {"st_fHit", 0}, {"st_maxH", 0}, {"st_upgrRes", 0}};
    for (const auto& s : statistics) {
        ASSERT_TRUE(stats.contains(s.name)) << s.name;
        EXPECT_DOUBLE_EQ(stats.at(s.name).get<double>(), s.value) << s.name;
    }
    // The basic head's engine, the basic boosters' fuel and the basic fins' turn.
    const auto& totals = state.at("totals");
    const struct {
        const char* name;
        double value;
    } raw[] = {{"h_power", 65}, {"h_fuel", 500}, {"b_fuel", 300}, {"manuer", 0.8}, {"power", 150}};
    for (const auto& t : raw) {
        ASSERT_TRUE(totals.contains(t.name)) << t.name;
        EXPECT_DOUBLE_EQ(totals.at(t.name).get<double>(), t.value) << t.name;
    }
}

}  // namespace
}  // namespace velmorra
