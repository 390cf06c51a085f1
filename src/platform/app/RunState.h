#pragma once

#include <cstdint>

#include "platform/app/StateRegistry.h"

namespace platform {

/// The run's state as every host gives it to a test driver: the frames run, then the fields the game
/// provides, then the sounds playing now and every native call made so far.
StateRegistry::Json runState(std::int64_t frames);

}  // namespace platform
