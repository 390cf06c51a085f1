#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace host {

/// What must hold in every state of the game, whatever the player did: a balance that is a number and
/// not below zero, and statistics, stat totals and the rocket's readings that are all finite. "" when
/// the state is sound, else what is wrong with it, in one line.
std::string unsoundPartOf(const nlohmann::ordered_json& state);

}  // namespace host
