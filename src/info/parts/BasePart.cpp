/*
 * Builds a catalogue part from its table row and answers for its stats, price, lock and purchase.
 * create takes the known fields out of the attributes one by one, and whatever is left becomes the
 * part's stats. Lock and price are worked out at each call from the unlock and parts managers,
 * while the purchase is kept in the user data under the part's id.
 */
#include "info/parts/BasePart.h"

#include <cmath>

#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Numbers.h"
#include "support/data/UserData.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

namespace {
constexpr const char* kIdPrefix = "pt_";
constexpr const char* kShopPrefix = "assets.";

/// Takes an attribute out of the row's list; "" when it is not there.
std::string take(BasePart::Stats& attributes, const std::string& name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) {
        return "";
    }
    // Copied before the erase, which destroys the stored text.
    std::string text = found->second;
    attributes.erase(found);
    return text;
}
}  // namespace

std::shared_ptr<BasePart> BasePart::create(const XMLData& row, const std::string& type,
                                           const std::string& shopImage, const std::string& subShopImage,
                                           const std::shared_ptr<UnlockManager>& unlocks) {
    auto part = std::make_shared<BasePart>();
    Stats attributes = row.getParamDict();
    part->type = type;
    part->_unlocks = unlocks;
    if (attributes.contains("image")) {
        part->imageSub = take(attributes, "image");
        part->_shopImageName = kShopPrefix + shopImage + part->imageSub + subShopImage;
    }
    // A price that is absent, 0 or no number makes a default part, owned from the start.
    part->_price = platform::toInt32(Value(take(attributes, "price")).toNumber());
    // Must follow the price; load applies the same rule again.
    part->bought = part->_price == 0;
    for (const char* field : {"descr", "name", "unlock"}) {
        const auto found = attributes.find(field);
        if (found == attributes.end() || found->second.empty()) {
            // An empty field stays among the attributes and so lands in the stats, where getStat
            // treats empty text as missing.
            continue;
        }
        const std::string text = take(attributes, field);
        if (field == std::string("descr")) {
            part->description = text;
        } else if (field == std::string("name")) {
            part->name = text;
        } else {
            part->unlockKey = text;
        }
    }
    // The id is also the save key, so changing a row's type or image loses its stored purchase:
    // type "head" with image "2" gives "pt_head2".
    part->_name = kIdPrefix + type + part->imageSub;
    part->_stats = std::move(attributes);
    if (!part->unlockKey.empty() && unlocks) {
        unlocks->registerUnlockable(part->unlockKey, {UnlockableData::PART, part, ""});
    }
    return part;
}

std::shared_ptr<platform::DisplayObject> BasePart::createShopImage() const {
    return platform::AssetLibrary::instance().create(_shopImageName);
}

bool BasePart::isOpen() const {
    if (unlockKey.empty()) {
        return true;
    }
    const auto unlocks = _unlocks.lock();
    // The manager is held weakly; once it is gone, a part with a key counts as locked.
    return unlocks && !unlocks->isLocked(unlockKey);
}

double BasePart::getStat(const std::string& stat, double defaultValue) const {
    const auto found = _stats.find(stat);
    if (found == _stats.end() || found->second.empty()) {
        return defaultValue;
    }
    const double value = Value(found->second).toNumber();
    // Text that reads as NaN or infinity gives the default, which keeps such values out of the
    // sums.
    return std::isfinite(value) ? value : defaultValue;
}

std::int32_t BasePart::price() const {
    const auto manager = PartsManager::instance();
    const double discount = manager ? manager->getStatValue(PartStats::DISCOUNT, 1.0) : 1.0;
    // The discount is a factor, not a percentage off: 99 at 0.5 is 49.5, cut to 49. With no
    // manager the table price stands.
    return platform::toInt32(_price * discount);
}

void BasePart::save() const {
    // Only true is ever written, so saving a part that isn't bought leaves an earlier flag in
    // place.
    if (bought) {
        UserData::instance().setData(_name, true);
    }
}

void BasePart::load() {
    bought = _price == 0 || stored::flag(_name, false);
}

}  // namespace velmorra
