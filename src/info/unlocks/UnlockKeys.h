#pragma once

namespace velmorra {

/// The unlock keys the game opens by name. Achievement items, part groups ("unl_pt" + group) and
/// challenges ("unl_" + id) make their keys from the tables.
struct UnlockKeys {
    static constexpr const char* UP_ARMR = "unl_upArmor";
    static constexpr const char* UP_SHOCK = "unl_upShock";
    static constexpr const char* UP_BOOST = "unl_upBoost";
    static constexpr const char* UP_SLOTS = "unl_upSlots";
    static constexpr const char* UP_SOLAR = "unl_upSolar";
};

}  // namespace velmorra
