/*
 * Keeps contributions per source and sums them only when somebody reads. Each change marks the
 * sums stale and takes a new stamp; the next call to totals rebuilds them, and a Reader compares
 * stamps to decide whether its remembered answer still holds.
 */
#include "info/parts/StatTotals.h"

#include <cmath>

namespace velmorra {

namespace {
/// The last stamp given to any totals; the first is 1.
std::uint64_t gLastStamp = 0;
}  // namespace

void StatTotals::add(Source source, const std::string& stat, double value) {
    if (!std::isfinite(value)) {
        return;
    }
    _contributions[source][stat] += value;
    _stale = true;
    restamp();
}

void StatTotals::set(Source source, const std::string& stat, double value) {
    // Zero overwrites the source's earlier amount, whereas add leaves that amount standing when
    // given a non-finite value.
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    _contributions[source][stat] = value;
    _stale = true;
    restamp();
}

void StatTotals::remove(Source source) {
    _stale = _contributions.erase(source) > 0 || _stale;
    restamp();
}

void StatTotals::removeOrigin(Origin origin) {
    // The erase stands left of the ||, so it runs even when the sums are already stale.
    _stale =
        std::erase_if(_contributions, [&](const auto& entry) { return entry.first.origin == origin; }) > 0 ||
        _stale;
    restamp();
}

void StatTotals::clear() {
    _contributions.clear();
    _stale = true;
    restamp();
}

void StatTotals::restamp() {
    // The counter is shared by all totals objects, so a Reader handed a different, changed object
    // sees another stamp and looks the stat up again.
    _stamp = ++gLastStamp;
}

std::optional<double> StatTotals::Reader::total(const StatTotals& totals) const {
    if (_stamp != totals.stamp()) {
        _total = totals.total(_stat);
        _stamp = totals.stamp();
    }
    return _total;
}

std::optional<double> StatTotals::total(const std::string& stat) const {
    const auto& sums = totals();
    const auto found = sums.find(stat);
    // Contributions of 5 and -5 leave an entry of 0 in the sums, yet the caller gets nothing and
    // falls back to its default.
    if (found == sums.end() || found->second == 0.0) {
        return std::nullopt;
    }
    return found->second;
}

const std::map<std::string, double>& StatTotals::totals() const {
    if (_stale) {
        rebuild();
    }
    return _sums;
}

void StatTotals::rebuild() const {
    _sums.clear();
    for (const auto& [source, stats] : _contributions) {
        for (const auto& [stat, value] : stats) {
            _sums[stat] += value;
        }
    }
    _stale = false;
}

}  // namespace velmorra
