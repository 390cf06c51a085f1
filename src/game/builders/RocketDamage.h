#pragma once

#include <string>

namespace velmorra {

/// Shows damage on the rocket's part clips. Part hit points are a picture quantity: they choose which
/// damage frame a part clip shows (frame 1 intact, the last frame the most damaged) and nothing else;
/// a part at 0 stays on. Works on the part tables of `RocketBuilder::state()`.
class RocketDamage {
  public:
    /// Lowers one part's hit points and shows its damage frame, reckoned on whole hit points.
    static void damagePart(const std::string& partName, double amount);
    /// Caps every part's hit points at `fraction` of its maximum and shows the matching frames; parts
    /// already below the cap keep their hit points and frame.
    static void setAllPartsDamaged(double fraction);
};

}  // namespace velmorra
