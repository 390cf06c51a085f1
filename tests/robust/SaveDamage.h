#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// The harm a save file can come to: a write cut off, bits flipped on the disk, and records edited by
/// hand or by another program, with values of the wrong type, numbers past every range, and nesting
/// deep enough to break a recursive reader.
enum class SaveHarm { CutShort, FlippedBytes, WrongTypes, HugeNumbers, DeepNesting };

struct DamagedSave {
    SaveHarm harm;
    std::string text;
    /// What was done, for a failure message.
    std::string how;
};

/// The damaged copy number `seed` of the good record text `good` (a JSON object with a "dictionary"):
/// the harms take turns, and the seed picks where and how much. The same seed gives the same bytes.
DamagedSave damageSave(const std::string& good, std::uint64_t seed);

}  // namespace velmorra
