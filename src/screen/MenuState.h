#pragma once

namespace velmorra {

/// Tells the test driver what the menus show: the balance ("money"), a few rocket stat totals
/// ("totals"), the purchase statistics ("stats") and the player's settings ("settings"). A field that
/// someone else already fills is left to them.
void provideMenuState();

}  // namespace velmorra
