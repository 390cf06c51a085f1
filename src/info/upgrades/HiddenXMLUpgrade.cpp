/*
 * Adds a saved hidden flag to a table upgrade and links it to an unlock key. The key is read from
 * the row and registered at creation; activate later checks it, clears the flag once the key is
 * open, and switches between cover and own clip.
 */
#include "info/upgrades/HiddenXMLUpgrade.h"

#include "info/unlocks/UnlockManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "support/data/UserData.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

std::shared_ptr<HiddenXMLUpgrade> HiddenXMLUpgrade::create(const XMLData& row, std::int32_t order,
                                                           const std::shared_ptr<UnlockManager>& unlocks) {
    auto upgrade = std::make_shared<HiddenXMLUpgrade>(row.name(), order, unlocks);
    // Has to precede the registration, which uses the statName read here; before it, the key is
    // still the placeholder "_".
    upgrade->initFromXML(row);
    if (unlocks) {
        unlocks->registerUnlockable(upgrade->statName, {UnlockableData::UPGR, upgrade, ""});
    }
    return upgrade;
}

HiddenXMLUpgrade::HiddenXMLUpgrade(std::string id, std::int32_t order,
                                   const std::shared_ptr<UnlockManager>& unlocks)
    : XMLUpgrade(std::move(id), order), _unlocks(unlocks) {}

void HiddenXMLUpgrade::initFromXML(const XMLData& row) {
    XMLUpgrade::initFromXML(row);
    statName = row.getParam("hidden", "_").toText();
}

void HiddenXMLUpgrade::save() {
    XMLUpgrade::save();
    UserData::instance().setData(kHiddenPrefix + _name, hidden);
}

void HiddenXMLUpgrade::load() {
    XMLUpgrade::load();
    // With nothing stored, the upgrade starts out hidden.
    hidden = stored::flag(kHiddenPrefix + _name, true);
}

void HiddenXMLUpgrade::activate(platform::DisplayObjectContainer& window, Callback callback) {
    XMLUpgrade::activate(window, std::move(callback));
    // The flag is only ever cleared here, so a key found locked later does not cover a revealed
    // upgrade again.
    if (const auto unlocks = _unlocks.lock(); unlocks && !unlocks->isLocked(statName)) {
        hidden = false;
    }
    const auto cover = window.getChildByName(_name + kCoverSuffix);
    // Without a cover in the window, the upgrade's own clip keeps whatever visibility it had, even
    // while hidden.
    if (!cover) {
        return;
    }
    cover->setVisible(hidden);
    if (const auto own = getImage()) {
        own->setVisible(!hidden);
    }
}

}  // namespace velmorra
