#pragma once

#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmorra {

/// Every picture shown by a display object and its descendants, in drawing order.
inline void collectBitmaps(const platform::DisplayObject& object, std::vector<const platform::Bitmap*>& out) {
    if (const auto* bitmap = dynamic_cast<const platform::Bitmap*>(&object)) {
        out.push_back(bitmap);
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            collectBitmaps(*child, out);
        }
    }
}

}  // namespace velmorra
