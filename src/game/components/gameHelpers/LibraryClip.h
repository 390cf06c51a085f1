#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

/// A new clip of a library symbol ("lib.messages.StartCountMov" or its plain name); null when the
/// library has no clip of that name.
inline std::shared_ptr<platform::MovieClip> libraryClip(std::string_view symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::AssetLibrary::instance().create(symbol));
}

}  // namespace velmorra
