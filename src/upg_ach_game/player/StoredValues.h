#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// Reads of the save store that never trust what they find. A missing key stores and gives the
/// default, as every read with a default does; a value of another type than the one its owner writes
/// (a text where a level belongs, a real where a flag belongs), or a number that is not finite, gives
/// the default too, so that no damaged save can crash the game or poison the balance.
namespace stored {

/// Only a stored integer counts.
std::int32_t integer(const std::string& key, std::int32_t defaultValue);
/// Integers and finite reals count.
double real(const std::string& key, double defaultValue);
/// Only a stored Boolean counts.
bool flag(const std::string& key, bool defaultValue);
/// Only a stored text counts.
std::string text(const std::string& key, const std::string& defaultValue);

}  // namespace stored

}  // namespace velmorra
