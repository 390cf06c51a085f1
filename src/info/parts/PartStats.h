/*
 * Gathers the stat keys as text constants, so that code and data tables name a stat alike. A
 * part's stats are the leftover attributes of its row, looked up by exact text, so changing a
 * string here cuts the stat off from rows that still use the old one, and the lookup quietly gives
 * its default.
 */
#pragma once

namespace velmorra {

/// The names of the rocket's stats. Parts, upgrades, achievements and challenges add to them; the
/// flight reads them through the parts manager, raw or derived.
struct PartStats {
    static constexpr const char* IMG_TYPE = "img_type";
    // Installing a misc part adds its own value to the rocket's total and refuses the part if the
    // sum exceeds MAX_SLOTS.
    static constexpr const char* SLOTS = "slots";
    static constexpr const char* MAX_SLOTS = "max_slots";
    static constexpr const char* WEIGHT = "weight";
    static constexpr const char* HP = "hp";
    static constexpr const char* HP_MOD = "hp_mod";
    static constexpr const char* ARMOR = "armor";
    static constexpr const char* MANUER = "manuer";
    static constexpr const char* POWER = "power";
    static constexpr const char* FUEL = "fuel";
    static constexpr const char* FUEL_COST = "fuel_cost";
    static constexpr const char* FUEL_MOD = "fuel_mod";
    static constexpr const char* B_POWER = "b_power";
    static constexpr const char* B_FUEL = "b_fuel";
    static constexpr const char* B_FUEL_COST = "b_fuel_cost";
    static constexpr const char* H_POWER = "h_power";
    static constexpr const char* H_FUEL = "h_fuel";
    static constexpr const char* HEAT = "heat";
    static constexpr const char* BOOSTER_MOD = "booster_mod";
    static constexpr const char* BOOSTER_FOR_HP = "boost_for_hp";
    static constexpr const char* GATHER = "gather";
    static constexpr const char* GATHER_POWER = "gather_power";
    static constexpr const char* GATHER_MOD = "gather_mod";
    // The text differs from the constant's name; rows must use "space_cost".
    static constexpr const char* SOLAR = "space_cost";
    static constexpr const char* AIR_RESIST = "air_resist";
    static constexpr const char* SHOCK_RESIST = "shock_resist";
    static constexpr const char* MONEY = "money";
    static constexpr const char* WEIGHT_MOD = "weight_mod";
    static constexpr const char* RADAR = "radar";
    static constexpr const char* BTN_BOOST = "btn_boost";
    static constexpr const char* DMG_TO_FUEL = "dmg_to_fuel";
    static constexpr const char* AUTO_REP = "auto_rep";
    static constexpr const char* REFUELING = "refueling";
    static constexpr const char* BOOST_REFUEL = "boost_refuel";
    static constexpr const char* MONEY_GATH = "money_gath";
    static constexpr const char* REPAIR = "repair";
    // Multiplies a part's table price and defaults to 1: 0.75 turns a price of 100 into 75.
    static constexpr const char* DISCOUNT = "discount";
    static constexpr const char* SPEED_UP = "speedup";
    // Keys are case-sensitive, so the capitals belong to the name.
    static constexpr const char* SPEED_UP_FC = "speedupFC";
    static constexpr const char* UFO = "ufo";
    static constexpr const char* UFO_REWARD = "ufo_rew";
    static constexpr const char* BLHOLE_DMG = "blHole_dmg";
    static constexpr const char* POWER_MODE = "power_mode";
};

}  // namespace velmorra
