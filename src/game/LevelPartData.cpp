/*
 * Holds the spawn lists of one segment and makes the weighted draws from them. Lists and draw
 * counts are reached by name, and an unknown name gives null or 0. `set` builds a list and `draw`
 * walks it in the same order, so the order of insertion decides which range of the fraction
 * belongs to which key.
 */
#include "game/LevelPartData.h"

#include <algorithm>

namespace velmorra {

namespace {
constexpr double kPercent = 100.0;
}

const LevelPartData::Table* LevelPartData::table(std::string_view name) const {
    if (name == "decorFar") {
        return &decorFar;
    }
    if (name == "decorNear") {
        return &decorNear;
    }
    if (name == "decorFront") {
        return &decorFront;
    }
    if (name == "obstacles") {
        return &obstacles;
    }
    if (name == "bonuses") {
        return &bonuses;
    }
    return nullptr;
}

std::int32_t LevelPartData::count(std::string_view name) const {
    if (name == "decorFarNum") {
        return decorFarNum;
    }
    if (name == "decorNearNum") {
        return decorNearNum;
    }
    if (name == "decorFrontNum") {
        return decorFrontNum;
    }
    if (name == "obstaclesNum") {
        return obstaclesNum;
    }
    if (name == "bonusesNum") {
        return bonusesNum;
    }
    return 0;
}

void LevelPartData::set(Table& table, std::string key, std::int32_t chance) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.first == key; });
    if (found != table.end()) {
        // The entry keeps its place, so the ranges of the entries before it do not shift.
        found->second = chance;
    } else {
        table.emplace_back(std::move(key), chance);
    }
}

std::optional<std::string> LevelPartData::draw(const Table& table, double fraction) {
    // With chances 20, 7 and 2, a fraction of 0.25 starts at 25, passes the first entry with 5
    // left and picks the second, because 7 covers 5. A fraction of 0.30 passes all three and
    // yields nothing.
    double left = fraction * kPercent;
    for (const auto& [key, chance] : table) {
        if (chance >= left) {
            return key;
        }
        left -= chance;
    }
    return std::nullopt;
}

void LevelPartData::destroy() {
    decorFar.clear();
    decorNear.clear();
    decorFront.clear();
    obstacles.clear();
    bonuses.clear();
}

}  // namespace velmorra
