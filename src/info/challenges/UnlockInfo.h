#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmorra {

class UnlockManager;
class XMLData;

/// A row of the unlocks table: the number of challenges done that opens a group of parts, whose key
/// is "unl_pt" + `value`.
class UnlockInfo {
  public:
    static constexpr const char* kGroupPrefix = "unl_pt";

    /// Reads the row and makes its group key known, with the row's description as what it opens.
    static std::shared_ptr<UnlockInfo> create(const XMLData& row, UnlockManager& unlocks);
    void init(const XMLData& row, UnlockManager& unlocks);

    std::string key() const { return kGroupPrefix + value; }

    std::int32_t number = 0;
    std::string value;
};

}  // namespace velmorra
