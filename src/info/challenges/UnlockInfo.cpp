/*
 * Builds an unlock entry from its table row and registers its group key with the unlock manager.
 */
#include "info/challenges/UnlockInfo.h"

#include "info/unlocks/UnlockManager.h"
#include "support/data/XMLData.h"

namespace velmorra {

std::shared_ptr<UnlockInfo> UnlockInfo::create(const XMLData& row, UnlockManager& unlocks) {
    auto info = std::make_shared<UnlockInfo>();
    info->init(row, unlocks);
    return info;
}

void UnlockInfo::init(const XMLData& row, UnlockManager& unlocks) {
    number = row.getParam("num", 0).toInt();
    value = row.getParam("val", "").toText();
    // The value must be read first, since key() is built from it: "3" gives "unl_pt3".
    unlocks.registerUnlockable(key(), {UnlockableData::GROUP, {}, row.getParam("descr", "").toText()});
}

}  // namespace velmorra
