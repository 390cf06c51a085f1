/*
 * Each reader asks the store for the key, checks the type of what came back, and only then
 * converts it; a mismatch ends in the caller's default.
 */
#include "upg_ach_game/player/StoredValues.h"

#include <cmath>

#include "support/data/UserData.h"

namespace velmorra::stored {

std::int32_t integer(const std::string& key, std::int32_t defaultValue) {
    const Value value = UserData::instance().getData(key, Value(defaultValue));
    // A stored real is refused here, not rounded.
    return value.isInteger() ? value.toInt() : defaultValue;
}

double real(const std::string& key, double defaultValue) {
    const Value value = UserData::instance().getData(key, Value(defaultValue));
    if (!value.isInteger() && !value.isReal()) {
        return defaultValue;
    }
    const double number = value.toNumber();
    // The type check alone lets NaN and infinity through. The default is returned unchecked, so
    // callers must pass a finite one.
    return std::isfinite(number) ? number : defaultValue;
}

bool flag(const std::string& key, bool defaultValue) {
    const Value value = UserData::instance().getData(key, Value(defaultValue));
    return value.isBoolean() ? value.toBool() : defaultValue;
}

std::string text(const std::string& key, const std::string& defaultValue) {
    const Value value = UserData::instance().getData(key, Value(defaultValue));
    return value.isText() ? value.toText() : defaultValue;
}

}  // namespace velmorra::stored
