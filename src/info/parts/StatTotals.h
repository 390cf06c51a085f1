#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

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
    /// Changes at every change to the contributions, to a stamp no totals had before, so totals with
    /// one stamp hold the same contributions; empty totals that never changed all have 0.
    std::uint64_t stamp() const { return _stamp; }
    /// Every stat that some source gives, with its total (0 where the contributions cancel out).
    const std::map<std::string, double>& totals() const;

    /// One stat's total for a caller that asks for it again and again: `reader.total(totals)` gives
    /// `totals.total(stat)`, looking the stat up by name only when the totals changed since the last
    /// reading.
    class Reader {
      public:
        explicit Reader(std::string stat) : _stat(std::move(stat)) {}
        std::optional<double> total(const StatTotals& totals) const;

      private:
        std::string _stat;
        /// Before the first reading, the answer for totals that never changed.
        mutable std::uint64_t _stamp = 0;
        mutable std::optional<double> _total;
    };

  private:
    void rebuild() const;
    /// A new stamp, after a change.
    void restamp();

    std::map<Source, std::map<std::string, double>> _contributions;
    mutable std::map<std::string, double> _sums;
    mutable bool _stale = false;
    std::uint64_t _stamp = 0;
};

}  // namespace velmorra
