/*
 * Fetches the factor from the current run, so its users share one value.
 */
#include "info/checkpoints/HeightMoneyFactor.h"

#include "platform/core/Run.h"

namespace velmorra {

HeightMoneyFactor& HeightMoneyFactor::instance() {
    return platform::Run::current().single<HeightMoneyFactor>();
}

}  // namespace velmorra
