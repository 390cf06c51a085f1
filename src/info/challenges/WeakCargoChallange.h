#pragma once

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

/// A challenge with the base behaviour only: no task list, no cargo on the rocket, and nothing in a
/// flight completes it.
class WeakCargoChallange : public BaseChallenge {
  public:
    using BaseChallenge::BaseChallenge;
};

}  // namespace velmorra
