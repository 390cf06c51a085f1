#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "info/parts/BasePart.h"
#include "info/parts/StatTotals.h"

namespace velmorra {

class UnlockManager;

/// The parts catalogue, what the player owns and has installed, and the rocket's stat totals. One
/// part of each single-slot type is installed at any time; misc parts fill a list as far as the
/// head's slots allow. Installs, upgrades and achievements feed the totals, which the flight reads raw
/// (`getStat`) or turned into the factor or amount it uses (`getStatValue`).
///
/// Owned by the profile, which makes it the run's `instance` at each load.
class PartsManager {
  public:
    using PartList = std::vector<std::shared_ptr<BasePart>>;
    using Source = StatTotals::Source;
    using Origin = StatTotals::Origin;

    /// Reads the catalogue from `partsTable` (the embedded parts table when empty), then loads.
    explicit PartsManager(std::shared_ptr<UnlockManager> unlocks, std::string_view partsTable = {});

    /// The profile's manager, or null before the first profile load.
    static std::shared_ptr<PartsManager> instance();
    static void setInstance(std::shared_ptr<PartsManager> manager);

    /// The catalogue of a type in table order; a type with no section gets an empty list.
    PartList& getPartsList(const std::string& type);
    /// The first part of the type whose id is `id`, or null.
    std::shared_ptr<BasePart> findPart(const std::string& type, const std::string& id) const;

    bool isInstalled(const BasePart& part) const;
    /// Single-slot parts replace the installed one; misc parts join when the slots allow (false when
    /// they do not). Neither ownership nor unlock keys are looked at.
    bool install(const std::shared_ptr<BasePart>& part);
    /// A single-slot part gives way to its type's default (false when it was not installed); a misc
    /// part leaves the list.
    bool uninstall(const std::shared_ptr<BasePart>& part);
    /// Takes off every misc part whose image contains `text`.
    void uninstallMiscByName(const std::string& text);
    void uninstallAllMisc();
    void addToDefault(const std::shared_ptr<BasePart>& part);
    void installDefault(const std::string& type);

    /// Bought flags and the installed set into the save store's dictionary.
    void save();
    /// Empties the totals and reads the bought flags and the single-slot parts again.
    void load();
    /// Installs the stored misc parts; run once upgrades and achievements have given their slots.
    void loadMisc();

    /// The raw total, or the default when there is none (or it is 0).
    double getStat(const std::string& stat, double defaultValue = 0.0) const;
    /// The same through a reader, for a stat asked for every tick.
    double getStat(const StatTotals::Reader& stat, double defaultValue = 0.0) const {
        return stat.total(_totalStats).value_or(defaultValue);
    }
    /// The derived value of the total, or the default unchanged when there is none.
    double getStatValue(const std::string& stat, double defaultValue = 0.0) const;
    /// Every raw total some part, upgrade, achievement or challenge gives.
    const std::map<std::string, double>& rawTotals() const { return _totalStats.totals(); }
    /// Adds to the profile's fixed amounts.
    void addStat(const std::string& stat, double value);
    /// Adds to, or replaces, what one upgrade, achievement or challenge gives.
    void addStat(Source source, const std::string& stat, double value);
    void setStat(Source source, const std::string& stat, double value);

    std::shared_ptr<BasePart> head() const { return installed(0); }
    std::shared_ptr<BasePart> body() const { return installed(1); }
    std::shared_ptr<BasePart> fins() const { return installed(2); }
    std::shared_ptr<BasePart> engines() const { return installed(3); }
    std::shared_ptr<BasePart> boosters() const { return installed(4); }
    /// The installed part of a single-slot type, or null.
    std::shared_ptr<BasePart> installedOf(const std::string& type) const;
    const PartList& misc() const { return _misc; }
    const std::map<std::string, std::shared_ptr<BasePart>>& defaultParts() const { return _defaultParts; }

  private:
    void readTable(std::string_view text);
    std::shared_ptr<BasePart> installed(std::size_t slot) const { return _installed.at(slot); }
    void creditPart(Source source, const BasePart& part);
    /// Rewrites the misc contributions from the list, so that their order follows the list.
    void creditMisc();
    double calcStat(const std::string& stat, double total) const;

    std::shared_ptr<UnlockManager> _unlocks;
    std::vector<std::shared_ptr<BasePart>> _installed;
    PartList _misc;
    std::map<std::string, std::shared_ptr<BasePart>> _defaultParts;
    std::map<std::string, PartList> _partsByType;
    StatTotals _totalStats;
};

}  // namespace velmorra
