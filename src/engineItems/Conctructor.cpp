/*
 * Supplies the template with the game's concrete classes. The simple factories make their object
 * when called, while the two list builders walk an embedded XML table through `forEachRow` and add
 * one item per row. Table order therefore decides both an item's place in the list and the index
 * it is given, so moving a row changes both.
 */
#include "engineItems/Conctructor.h"

#include <string>

#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/achievements/MyAchMessanger.h"
#include "info/achievements/XMLAchievement.h"
#include "info/upgrades/HiddenXMLUpgrade.h"
#include "info/upgrades/XMLUpgrade.h"
#include "screen/GameScreen.h"
#include "screen/MainMenuScreen.h"
#include "screen/ShopScreen.h"
#include "settings/XmlLinks.h"
#include "support/data/XMLData.h"

namespace velmorra {

namespace {
/// Calls `fn(row, index)` for every child of the table's root, in document order.
template <class Fn>
void forEachRow(std::string_view text, Fn&& fn) {
    const auto table = XMLData::parse(std::string(text));
    // A table that does not parse produces no calls, so the builders return an empty list, not an
    // error.
    if (!table) {
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(table->lenght()); ++i) {
        fn(*table->getTableAt(i), i);
    }
}
}  // namespace

std::vector<std::shared_ptr<Upgrade>> Conctructor::upgradesVector() {
    std::vector<std::shared_ptr<Upgrade>> upgrades;
    // Fetched once before the walk and handed to each hidden upgrade.
    const auto unlocks = RocketInfo::info().unlocks;
    forEachRow(XmlLinks::upgradesXML(), [&](const XMLData& row, std::int32_t index) {
        // No key or "0" gives a plain upgrade; "1" reads as 1.0 and gives a hidden one. Both
        // branches add an item, so the index always matches the position in the list.
        const Value hidden = row.getParam("hidden");
        // "0", like no key at all, leaves the upgrade in view.
        if (hidden.isNone() || hidden.toNumber() == 0.0) {
            upgrades.push_back(XMLUpgrade::create(row, index));
        } else {
            upgrades.push_back(HiddenXMLUpgrade::create(row, index, unlocks));
        }
    });
    return upgrades;
}

std::vector<std::shared_ptr<Achievement>> Conctructor::achievementsVector() {
    std::vector<std::shared_ptr<Achievement>> achievements;
    forEachRow(XmlLinks::achievementsXML(), [&](const XMLData& row, std::int32_t index) {
        achievements.push_back(std::make_shared<XMLAchievement>(row, index));
    });
    return achievements;
}

std::shared_ptr<Statistic> Conctructor::statistic() {
    return std::make_shared<GameStatistic>();
}

std::shared_ptr<PlayerInfo> Conctructor::playerInfo() {
    return std::make_shared<RocketInfo>();
}

std::shared_ptr<AchMessenger> Conctructor::messenger() {
    return std::make_shared<MyAchMessanger>();
}

std::shared_ptr<BasicScreen> Conctructor::mainMenuScreen() {
    return BasicScreen::make<MainMenuScreen>();
}

std::shared_ptr<BasicScreen> Conctructor::upgradesScreen() {
    return BasicScreen::make<ShopScreen>();
}

std::shared_ptr<BasicScreen> Conctructor::gameScreen() {
    return BasicScreen::make<GameScreen>();
}

}  // namespace velmorra
