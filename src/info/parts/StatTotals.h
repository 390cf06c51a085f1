#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace velmorra {

/// The rocket's stat totals, kept as what each source gives rather than as running sums. A total is
/// the sum of its contributions taken in the order of their sources, which is the order a profile load
/// applies them; so whatever series of installs, uninstalls and purchases came before, every total is
/// bit for bit the one a reload would build. A contribution that is not a finite number is left out.
class StatTotals {
  public:
    /// Where a contribution comes from, in the order a profile load applies them.
    enum class Origin {
        Part,         ///< an installed single-slot part; index: its type's place in the load order
        Base,         ///< fixed amounts the profile adds
        Upgrade,      ///< index: the upgrade's row in its table
        Achievement,  ///< index: the achievement's row in its table
        Misc,         ///< index: the place in the list of installed misc parts
        Challenge,    ///< index: the challenge's place in the catalogue
    };
    struct Source {
        Origin origin;
        std::int32_t index = 0;
        friend auto operator<=>(const Source&, const Source&) = default;
    };

    /// Adds to what the source gives to the stat.
    void add(Source source, const std::string& stat, double value);
    /// Replaces what the source gives to the stat.
    void set(Source source, const std::string& stat, double value);
    /// Forgets everything the source gives.
    void remove(Source source);
    void removeOrigin(Origin origin);
    void clear();

    /// The total, or nothing when no source gives the stat anything or the sum is 0.
    std::optional<double> total(const std::string& stat) const;
    /// Every stat that some source gives, with its total (0 where the contributions cancel out).
    const std::map<std::string, double>& totals() const;

  private:
    void rebuild() const;

    std::map<Source, std::map<std::string, double>> _contributions;
    mutable std::map<std::string, double> _sums;
    mutable bool _stale = false;
};

}  // namespace velmorra
