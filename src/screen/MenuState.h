#pragma once

namespace velmorra {

/// Tells the test driver what the menus show: the balance ("money"), every raw rocket stat total
/// ("totals"), every statistic ("stats") and the player's settings ("settings"). A field that someone
/// else already fills is left to them.
void provideMenuState();

}  // namespace velmorra
