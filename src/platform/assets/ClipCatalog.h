#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ClipDefinition.h"

namespace platform {

/// Where a definition was written, for messages: "file:line".
struct SourcePlace {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// One clip symbol as the clip files give it.
struct ClipSymbol {
    std::shared_ptr<ClipDefinition> definition;
    std::string className;  ///< the registered C++ class asked for, or empty for the symbol's own
    SourcePlace place;
    std::vector<SourcePlace> childPlaces;  ///< one for each child of the definition
    std::string mirrorOf;                  ///< the clip this one mirrors, until the mirror is made
};

struct ButtonSymbol {
    ButtonSettings settings;
    SourcePlace place;
};

struct SliderSymbol {
    SliderSettings settings;
    SourcePlace place;
};

/// Every clip, button and slider symbol of the clip files.
struct ClipCatalog {
    std::map<std::string, ClipSymbol, std::less<>> clips;
    std::map<std::string, ButtonSymbol, std::less<>> buttons;
    std::map<std::string, SliderSymbol, std::less<>> sliders;
};

}  // namespace platform
