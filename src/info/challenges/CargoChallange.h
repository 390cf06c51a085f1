#pragma once

#include <cstdint>

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// Carry extra weight up to an altitude. While selected, the rocket is built heavier and its engine and
/// boosters burn at `fuel_c` percent; the cargo leaves the rocket once the altitude is reached.
class CargoChallange : public BaseChallenge {
  public:
    explicit CargoChallange(const XMLData& row);

    /// The selected challenge when it is a cargo run, else null.
    static std::shared_ptr<CargoChallange> selected();
    /// The factor on the engine's and boosters' fuel cost: `fuel_c` percent during a cargo run, else 1.
    static double fuelCostFactor();

    std::shared_ptr<TaskList> createTaskList() override;
    void update() override;

    /// In the units of the part stat "weight"; the rocket's mass grows by weight / 1000.
    double weight = 0;
    /// Fuel-cost factor, percent, while the cargo is on board.
    std::int32_t fuel_c = 0;
    /// Target altitude, px, as −y.
    std::int32_t altitude = 0;

  private:
    void dropCargo();
};

}  // namespace velmorra
