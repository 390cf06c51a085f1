/*
 * Holds the parts catalogue and what is installed on the rocket, and keeps the stat totals in step
 * with both. Construction reads the table and then loads the profile, because saved ids are looked
 * up in the catalogue. Single-slot parts replace each other and fall back to the type's default,
 * while misc parts form a list limited by slots. Stats are credited per source, meaning a slot
 * number or a place in the misc list, so changes to either must go through install and uninstall.
 * loadMisc is a separate step that belongs after load, which empties the misc list.
 */
#include "info/parts/PartsManager.h"

#include <string>

#include "info/parts/PartStats.h"
#include "info/parts/PartTypes.h"
#include "platform/core/Run.h"
#include "settings/XmlLinks.h"
#include "support/data/UserData.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

namespace {
constexpr const char* kInstalledPrefix = "inst_";

/// The run's slot for the profile's manager.
struct PartsManagerSlot {
    // Null until setInstance is called, so users of instance() check for that.
    std::shared_ptr<PartsManager> manager;
};
}  // namespace

PartsManager::PartsManager(std::shared_ptr<UnlockManager> unlocks, std::string_view partsTable)
    : _unlocks(std::move(unlocks)), _installed(PartTypes::kSingleSlot.size()) {
    // An empty text selects the built-in table.
    readTable(partsTable.empty() ? XmlLinks::PartsXML() : partsTable);
    load();
}

std::shared_ptr<PartsManager> PartsManager::instance() {
    return platform::Run::current().single<PartsManagerSlot>().manager;
}

void PartsManager::setInstance(std::shared_ptr<PartsManager> manager) {
    platform::Run::current().single<PartsManagerSlot>().manager = std::move(manager);
}

void PartsManager::readTable(std::string_view text) {
    const auto table = XMLData::parse(std::string(text));
    if (!table) {
        Zylo::log("ERROR: the parts table is not readable");
        // The catalogue stays empty then, and load finds nothing to install, not even defaults.
        return;
    }
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(table->lenght()); ++s) {
        const XMLData section = *table->getTableAt(s);
        const Value type = section.getParam("type");
        const Value shopImage = section.getParam("shop_img");
        if (type.isNone()) {
            Zylo::log("ERROR: no type for the parts list in parts.xml");
        }
        if (shopImage.isNone()) {
            Zylo::log("ERROR: no shop_image for the parts list in parts.xml");
        }
        const std::string subShopImage = section.getParam("sub_shop_img", "").toText();
        PartList& list = getPartsList(type.toText());
        for (std::int32_t r = 0; r < static_cast<std::int32_t>(section.lenght()); ++r) {
            auto part = BasePart::create(*section.getTableAt(r), type.toText(), shopImage.toText(),
                                         subShopImage, _unlocks);
            // Price 0 marks a default; it is listed in the catalogue like the others too.
            if (part->isDefault()) {
                addToDefault(part);
            }
            list.push_back(std::move(part));
        }
    }
}

PartsManager::PartList& PartsManager::getPartsList(const std::string& type) {
    // Asking for an unknown type creates an empty list for it, whereas findPart leaves the
    // catalogue untouched.
    return _partsByType[type];
}

std::shared_ptr<BasePart> PartsManager::findPart(const std::string& type, const std::string& id) const {
    const auto list = _partsByType.find(type);
    if (list == _partsByType.end()) {
        return nullptr;
    }
    for (const auto& part : list->second) {
        if (part->id() == id) {
            return part;
        }
    }
    return nullptr;
}

std::shared_ptr<BasePart> PartsManager::installedOf(const std::string& type) const {
    const int slot = PartTypes::singleSlotIndex(type);
    return slot < 0 ? nullptr : installed(static_cast<std::size_t>(slot));
}

// Compares by address, so only the catalogue's own object counts, not another part with the same
// id.
bool PartsManager::isInstalled(const BasePart& part) const {
    const int slot = PartTypes::singleSlotIndex(part.type);
    if (slot >= 0) {
        return installed(static_cast<std::size_t>(slot)).get() == &part;
    }
    if (part.type == PartTypes::MISC) {
        return std::any_of(_misc.begin(), _misc.end(), [&](const auto& p) { return p.get() == &part; });
    }
    // Types with no place on the rocket count as installed, in line with install, which accepts
    // them without doing anything.
    return true;
}

// Puts the part in its slot or on the misc list and credits its stats. False means only that a
// misc part didn't fit; whether the part is bought or open is not asked here.
bool PartsManager::install(const std::shared_ptr<BasePart>& part) {
    const int slot = PartTypes::singleSlotIndex(part->type);
    if (slot >= 0) {
        const Source source{Origin::Part, slot};
        // The source is the slot, not the part, so the outgoing part's share has to go before the
        // new one is credited under the same source.
        _totalStats.remove(source);
        _installed[static_cast<std::size_t>(slot)] = part;
        creditPart(source, *part);
        return true;
    }
    if (part->type != PartTypes::MISC) {
        return true;
    }
    const double taken = getStat(PartStats::SLOTS) + part->getStat(PartStats::SLOTS);
    // Filling the last slot is allowed: with 3 of 4 taken, a part of 1 fits and a part of 2 is
    // refused.
    if (taken > getStat(PartStats::MAX_SLOTS)) {
        return false;
    }
    _misc.push_back(part);
    // The part's index is its source, so it has to be on the list already.
    creditPart({Origin::Misc, static_cast<std::int32_t>(_misc.size() - 1)}, *part);
    return true;
}

bool PartsManager::uninstall(const std::shared_ptr<BasePart>& part) {
    const int slot = PartTypes::singleSlotIndex(part->type);
    if (slot >= 0) {
        // Only the part actually in the slot can be taken out; its place goes to the type's
        // default.
        if (installed(static_cast<std::size_t>(slot)) != part) {
            return false;
        }
        installDefault(part->type);
        return true;
    }
    if (part->type == PartTypes::MISC) {
        const auto found = std::find(_misc.begin(), _misc.end(), part);
        if (found != _misc.end()) {
            _misc.erase(found);
            // Erasing shifts the later parts down, so their indexes no longer match their credits:
            // removing 0 of three turns 1 and 2 into 0 and 1.
            creditMisc();
        }
    }
    return true;
}

void PartsManager::uninstallMiscByName(const std::string& text) {
    // Runs from the end so that an erase doesn't move entries still to be checked.
    for (std::size_t i = _misc.size(); i-- > 0;) {
        // Matches any part of the image name, so an empty text would remove every misc part.
        if (_misc[i]->imageSub.find(text) != std::string::npos) {
            _misc.erase(_misc.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    creditMisc();
}

void PartsManager::uninstallAllMisc() {
    _misc.clear();
    creditMisc();
}

void PartsManager::addToDefault(const std::shared_ptr<BasePart>& part) {
    // If a type has several parts of price 0, the last one in the table becomes the default.
    _defaultParts[part->type] = part;
}

void PartsManager::installDefault(const std::string& type) {
    const auto found = _defaultParts.find(type);
    if (found != _defaultParts.end()) {
        install(found->second);
    }
}

void PartsManager::save() {
    UserData& store = UserData::instance();
    for (const auto& [type, list] : _partsByType) {
        for (const auto& part : list) {
            part->save();
        }
    }
    for (std::size_t slot = 0; slot < PartTypes::kSingleSlot.size(); ++slot) {
        const auto& part = installed(slot);
        // An empty slot is stored as "", which load reads as a request for the default.
        store.setData(kInstalledPrefix + std::string(PartTypes::kSingleSlot[slot]), part ? part->id() : "");
    }
    const std::string miscPrefix = kInstalledPrefix + std::string(PartTypes::MISC);
    for (std::size_t i = 0; i < _misc.size(); ++i) {
        store.setData(miscPrefix + std::to_string(i), _misc[i]->id());
    }
    // Cut what an earlier, longer list left behind, so that the stored list ends after this one.
    for (std::size_t i = _misc.size();; ++i) {
        // With four parts stored earlier and two now, entries 2 and 3 are blanked and the walk
        // ends at 4, the first one missing or empty.
        const auto held = store.dictionary().find(miscPrefix + std::to_string(i));
        if (held == store.dictionary().end() || held->second.isNone() || held->second == Value("")) {
            break;
        }
        store.setData(held->first, "");
    }
}

void PartsManager::load() {
    // Totals and slots are emptied first, so that loading again doesn't count parts twice.
    _totalStats.clear();
    std::fill(_installed.begin(), _installed.end(), nullptr);
    _misc.clear();
    for (auto& [type, list] : _partsByType) {
        for (auto& part : list) {
            part->load();
        }
    }
    for (const char* type : PartTypes::kSingleSlot) {
        const std::string id = stored::text(kInstalledPrefix + std::string(type), "");
        // An id that names no part of the type cannot have been written by the game.
        const auto part = id.empty() ? nullptr : findPart(type, id);
        // A new profile has no ids stored, so each slot starts with its default.
        if (part) {
            install(part);
        } else {
            installDefault(type);
        }
    }
}

void PartsManager::loadMisc() {
    const std::string miscPrefix = kInstalledPrefix + std::string(PartTypes::MISC);
    for (std::size_t i = 0;; ++i) {
        const std::string id = stored::text(miscPrefix + std::to_string(i), "");
        // The first empty entry ends the list, which is why save blanks leftovers.
        if (id.empty()) {
            break;
        }
        // An unknown id is skipped and the walk goes on; a part that no longer fits the slots is
        // left out by install.
        if (const auto part = findPart(PartTypes::MISC, id)) {
            install(part);
        }
    }
}

}  // namespace velmorra
