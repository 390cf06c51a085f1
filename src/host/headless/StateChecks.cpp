#include "host/headless/StateChecks.h"

#include <cmath>

namespace host {

namespace {

using Json = nlohmann::ordered_json;

bool finiteNumber(const Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

/// The first field of `group` (an object of readings) that holds a number that is not finite, or a
/// value that is no number at all where `numbersOnly` asks for one.
std::string unsoundField(const Json& state, const std::string& group, bool numbersOnly) {
    const auto found = state.find(group);
    if (found == state.end() || !found->is_object()) {
        return {};
    }
    for (const auto& [field, value] : found->items()) {
        const bool unsound = value.is_number() ? !finiteNumber(value) : numbersOnly;
        if (unsound) {
            return group + "." + field + " is " + value.dump();
        }
    }
    return {};
}

}  // namespace

std::string unsoundPartOf(const Json& state) {
    if (const auto money = state.find("money"); money != state.end() && !money->is_null()) {
        if (!finiteNumber(*money) || money->get<double>() < 0.0) {
            return "money is " + money->dump();
        }
    }
    for (const char* group : {"stats", "totals"}) {
        if (std::string why = unsoundField(state, group, true); !why.empty()) {
            return why;
        }
    }
    // The rocket also reports words and flags; only its numbers must be finite.
    return unsoundField(state, "rocket", false);
}

}  // namespace host
