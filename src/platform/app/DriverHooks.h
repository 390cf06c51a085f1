#pragma once

#include <functional>
#include <string>

namespace platform {

/// What a test driver may ask of the game beyond touch and tilt; game code fills in what it supports.
/// Reached as `Run::current().single<DriverHooks>()`.
struct DriverHooks {
    /// Selects the challenge with that id for the next flight; answers "" or why it cannot.
    std::function<std::string(const std::string& id)> selectChallenge;
};

}  // namespace platform
