#pragma once

namespace velmorra {

/// The flight's height-money factor: 1 when a flight is built, raised at each checkpoint reached, and
/// read at each rise of the flight's best height. One per run, reset by each flight.
struct HeightMoneyFactor {
    double value = 1.0;

    static HeightMoneyFactor& instance();
};

}  // namespace velmorra
