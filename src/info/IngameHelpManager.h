#pragma once

#include <array>
#include <map>
#include <string>

namespace velmorra {

/// Whether each in-flight hint has been passed: nine flags that last across flights and runs, each
/// saved under its own key. Kinds of pick-up and obstacle carry their hint while its flag is false.
class IngameHelpManager {
  public:
    static constexpr const char* FUEL = "ih_f";
    static constexpr const char* MONEY = "ih_m";
    static constexpr const char* REPAIR = "ih_r";
    static constexpr const char* SPEEDUP = "ih_sg";
    static constexpr const char* BIG_OBST = "ih_bo";
    static constexpr const char* SM_OBST = "ih_so";
    static constexpr const char* SHTORM = "ih_l";
    static constexpr const char* CONTROL = "ih_bc";
    static constexpr const char* BOOSTERS = "ih_b";
    /// In the order they are saved.
    static constexpr std::array<const char*, 9> kKeys = {FUEL,    MONEY,  REPAIR,  SPEEDUP, BIG_OBST,
                                                         SM_OBST, SHTORM, CONTROL, BOOSTERS};

    IngameHelpManager() { load(); }

    void load();
    void save() const;

    /// Hint key to passed; read and written by the hints' users.
    std::map<std::string, bool> data;
};

}  // namespace velmorra
