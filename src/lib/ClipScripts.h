#pragma once

namespace platform {
class ClipClassRegistry;
}

namespace velmorra {

/// Registers the clip classes whose frame scripts are C++ (the root timeline, the intro and menu art,
/// the self-removing point) with the asset library's class registry.
void registerClipScripts(platform::ClipClassRegistry& classes);

}  // namespace velmorra
