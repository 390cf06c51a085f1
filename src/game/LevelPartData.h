#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmorra {

/// What the world may hold in one altitude segment: decor for each of the three decor layers,
/// obstacles and pick-ups, each a list of library symbols with the percent chance that one draw yields
/// it. The chances of a list add up to at most 100; the rest is the chance of drawing nothing.
class LevelPartData {
  public:
    using Entry = std::pair<std::string, std::int32_t>;
    /// Kept in the order the entries were given; a draw walks them in that order.
    using Table = std::vector<Entry>;

    Table decorFar;
    std::int32_t decorFarNum = 1;
    Table decorNear;
    std::int32_t decorNearNum = 1;
    Table decorFront;
    std::int32_t decorFrontNum = 1;
    Table obstacles;
    std::int32_t obstaclesNum = 1;
    Table bonuses;
    std::int32_t bonusesNum = 2;

    /// The table a decor layer names ("decorFar", "decorNear", "decorFront"), or "obstacles" and
    /// "bonuses"; null for any other name.
    const Table* table(std::string_view name) const;
    /// The draws per grid cell, by the count's own name ("decorFarNum" for the table "decorFar"); 0
    /// for any other name.
    std::int32_t count(std::string_view name) const;

    /// Sets the chance of `key` in `table`, replacing an earlier chance of the same key in its place.
    static void set(Table& table, std::string key, std::int32_t chance);
    /// One draw: `fraction`, uniform in [0, 1), picks the entry whose share of 100 it falls in; nothing
    /// when it falls past the last entry.
    static std::optional<std::string> draw(const Table& table, double fraction);

    void destroy();
};

}  // namespace velmorra
