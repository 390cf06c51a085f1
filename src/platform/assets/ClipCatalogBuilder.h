#pragma once

#include <vector>

#include "platform/assets/ClipCatalog.h"
#include "platform/assets/ClipElement.h"

namespace platform {

/// Turns the expanded elements of the clip files into clip, button and slider symbols, checking every
/// element, attribute, number, frame and label on the way; mirrors are made last. Errors throw
/// AssetError naming the file, the line and the symbol. Whether the symbols a clip names exist is the
/// library's check, as pictures and sounds come from elsewhere.
ClipCatalog buildClipCatalog(const std::vector<ClipElement>& elements);

}  // namespace platform
