/*
 * Finds a type's slot by linear search, so "fins" gives 2 and "misc" -1.
 */
#include "info/parts/PartTypes.h"

namespace velmorra {

int PartTypes::singleSlotIndex(const std::string& type) {
    for (std::size_t i = 0; i < kSingleSlot.size(); ++i) {
        if (type == kSingleSlot[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace velmorra
